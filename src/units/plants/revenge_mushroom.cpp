/*
 * A call to 复仇菇攻击 restarts the "attack" state, and attack() then sounds and launches the shot.
 */
#include "battlefield/plant_hooks.h"
#include "projectiles/shot_record.h"
#include "units/plants/sleeping.h"

namespace hedgerow {

/// Fires only when a mushroom of its row has been destroyed.
class AI_复仇菇ai final : public Sleeping<PassivePlant>, public Avenger {
public:
    const Template* 物体_子弹 = nullptr;
    Clips 音效_攻击;

    void 复仇菇攻击() override { restart("attack"); }

    FIELDS(Sleeping, 物体_子弹, 音效_攻击)

private:
    void schedule_scan() override { game_manager().stagger_next_scan(); }

    // No charge is emptied here, unlike in a Shooter: the calls set the pace, not a full charge.
    void attack() override {
        play_one(音效_攻击);
        launch(物体_子弹, unit(),
               {.damage = unit().boosted_damage(), .speed = 16, .carries_row = false, .muzzle = {0.25f, 0}});
    }
};
REGISTER_COMPONENT(AI_复仇菇ai);

}  // namespace hedgerow

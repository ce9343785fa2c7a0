/*
 * Combines a shooter with a hook that blesses a planted unit. Buff() strengthens the newcomer and
 * puts the godfather in its "spell" state, which the SPELL_END event ends.
 */
#include "battlefield/plant_hooks.h"
#include "platform/scene/world.h"
#include "units/plants/shooter.h"

namespace hedgerow {

/// Shoots like the basic shooter, and blesses for life each pea that is planted near it.
class AI_豌豆教父ai final : public Shooter, public Godfather {
public:
    const Template* 物体_BUFF = nullptr;
    Clips 音效_BUFF;

    void Buff(Unit& planted) override {
        spawn(物体_BUFF, planted.position() + Vec2{0, planted.判断_高度 + planted.stature() * 1.25f});
        planted.grant_godfather_bonus();
        // Adds to the current health directly, so the newcomer has the extra health at once.
        planted.生命值_当前值 += Unit::godfather_health;
        give_status(planted, "豌豆教父BUFF", 1);
        play_one(音效_BUFF);
        // Cuts off an attack in progress, and a second planting during the spell plays it from the
        // beginning.
        restart("spell");
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "SPELL_END") enter("stand");
        Shooter::响应_事件响应(event);
    }

    FIELDS(Shooter, 物体_BUFF, 音效_BUFF)

private:
    // Takes the plain damage value, not boosted_damage(), so boosts do not reach these shots.
    Launch next_shot() const override { return {.damage = unit().攻击_伤害值}; }

    std::optional<float> animation_speed() const override {
        return in_state("spell") ? pace() * wobble() : Shooter::animation_speed();
    }
};
REGISTER_COMPONENT(AI_豌豆教父ai);

}  // namespace hedgerow

#include "platform/scene/world.h"
#include "projectiles/shot_record.h"
#include "units/zombies/giant.h"

namespace hedgerow {

/// A giant that wades; in water every smash also sends a wave down the lane.
class AI_深海巨尸ai final : public Giant {
public:
    const Template* 物体_子弹 = nullptr;
    Clips 音效_水花;

    void 行动_动画更新() override {
        Giant::行动_动画更新();
        figure().show("surf", wading() ? 0 : -1);
    }

    FIELDS(Giant, 物体_子弹, 音效_水花)

private:
    bool wading() const { return unit().判断_在水中; }

    void club_lands() override {
        if (!wading()) return Giant::club_lands();
        launch(物体_子弹, unit(),
               {.damage = 0.2f * unit().boosted_damage(), .speed = 9, .height = 0, .lifetime = 1});
        splash(1.5f, 1);
    }

    void foot_lands() override {
        if (!wading()) return Giant::foot_lands();
        splash(0.25f, 0.75f);
    }

    void body_lands() override {
        if (!wading()) return Giant::body_lands();
        // It sinks under cover of the splash.
        if (splash(0, 1.5f)) object().destroy();
    }

    /// Tells whether the map has a splash to show.
    bool splash(float ahead, float size) const {
        const Unit& self = unit();
        play_one(音效_水花);
        Object* spray =
            spawn(game_manager().特效_水花, self.position() + Vec2{ahead * self.判断_当前方向, -0.25f});
        if (spray) spray->set_scale(size * self.属性修正_尺寸);
        return spray != nullptr;
    }
};
REGISTER_COMPONENT(AI_深海巨尸ai);

}  // namespace hedgerow

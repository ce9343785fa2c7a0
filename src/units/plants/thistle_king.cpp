#include <array>

#include "units/plants/shooter.h"

namespace hedgerow {

/// Looses two fans of three spines in each attack, the first from one step behind itself.
class AI_荆棘刺王蓟ai final : public Shooter {
    void 响应_事件响应(std::string_view event) override {
        for (const Fan& fan : fans) {
            if (event == fan.event) loose(fan);
        }
        // Its fans have events of their own.
        if (event != "ATTACK") Shooter::响应_事件响应(event);
    }

    struct Fan {
        std::string_view event;
        float muzzle;  ///< Along its facing, from its foot.
        float height;
        float lifetime;
    };
    static constexpr std::array<Fan, 2> fans{{{"ATTACK1", -1, 0.9f, 0.7f}, {"ATTACK2", 1, 1.1f, 0.6f}}};
    /// The rise of each spine of a fan per unit that it flies along the row.
    static constexpr std::array<float, 3> spread{0, 0.3f, -0.3f};

    Launch spine(const Fan& fan) const {
        return {.damage = unit().boosted_damage(),
                .speed = 15,
                .height = fan.height,
                .hits = 3,
                .lifetime = fan.lifetime,
                .carries_row = false,
                .muzzle = {fan.muzzle, 0}};
    }
    Launch next_shot() const override { return spine(fans[1]); }

    void loose(const Fan& fan) {
        discharge(/*jitter=*/0);
        play_one(音效_攻击);
        for (float rise : spread) {
            // Unnormalised, so that the three keep abreast along the row.
            if (ShotRecord* shot = launch(物体_子弹, unit(), spine(fan))) shot->移动_方向.y = rise;
        }
    }
};
REGISTER_COMPONENT(AI_荆棘刺王蓟ai);

}  // namespace hedgerow

#include <array>

#include "units/plants/shooter.h"

namespace hedgerow {

/// Looses three spines in each attack, each a little lower than the one before.
class AI_荆棘射手ai final : public Shooter {
    void 响应_事件响应(std::string_view event) override {
        for (const Spine& spine : spines) {
            if (event == spine.event) fire(aimed_at(spine.height), /*jitter=*/0);
        }
        // Its spines have events of their own.
        if (event != "ATTACK") Shooter::响应_事件响应(event);
    }

    struct Spine {
        std::string_view event;
        float height;
    };
    static constexpr std::array<Spine, 3> spines{{{"ATTACK1", 0.9f}, {"ATTACK2", 0.75f}, {"ATTACK3", 0.6f}}};

    Launch aimed_at(float height) const {
        return {.damage = unit().boosted_damage(),
                .speed = 15,
                .height = height,
                .hits = 4,
                .lifetime = 1,
                .carries_row = false};
    }
    Launch next_shot() const override { return aimed_at(spines[0].height); }
};
REGISTER_COMPONENT(AI_荆棘射手ai);

}  // namespace hedgerow

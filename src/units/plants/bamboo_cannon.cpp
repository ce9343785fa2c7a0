#include "units/plants/cannon.h"

namespace hedgerow {

/// Fires shells that explode on one enemy.
class AI_竹笋炮ai final : public Cannon {
    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 15, .height = 0.9f, .carries_row = false};
    }
};
REGISTER_COMPONENT(AI_竹笋炮ai);

}  // namespace hedgerow

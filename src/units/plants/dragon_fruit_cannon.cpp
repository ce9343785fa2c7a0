#include "units/plants/cannon.h"

namespace hedgerow {

/// Fires shells whose flames wash over the row.
class AI_火龙果炮ai final : public Cannon {
    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 20, .height = 0.8f};
    }
};
REGISTER_COMPONENT(AI_火龙果炮ai);

}  // namespace hedgerow

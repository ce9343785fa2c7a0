#include "units/plants/shooter.h"

namespace hedgerow {

/// Shoots fast bolts of magic.
class AI_魔法闪耀根ai final : public Shooter {
    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 18, .height = 1.4f, .carries_row = false};
    }
};
REGISTER_COMPONENT(AI_魔法闪耀根ai);

}  // namespace hedgerow

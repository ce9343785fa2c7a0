#include "units/plants/shooter.h"

namespace hedgerow {

/// Shoots low bolts that lay their victim open to magic.
class AI_魔法柠檬ai final : public Shooter {
    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .height = 0.5f, .carries_row = false};
    }
};
REGISTER_COMPONENT(AI_魔法柠檬ai);

}  // namespace hedgerow

#include "units/plants/shooter.h"

namespace hedgerow {

/// A heavy shooter, less regular in its timing than the others.
class Cannon : public Shooter {
    void attack() override { fire(next_shot(), /*jitter=*/0.25f); }
};

/// Fires shells whose flames wash over the row.
class AI_火龙果炮ai final : public Cannon {
    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 20, .height = 0.8f};
    }
};
REGISTER_COMPONENT(AI_火龙果炮ai);

/// Fires shells that explode on one enemy.
class AI_竹笋炮ai final : public Cannon {
    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 15, .height = 0.9f, .carries_row = false};
    }
};
REGISTER_COMPONENT(AI_竹笋炮ai);

}  // namespace hedgerow

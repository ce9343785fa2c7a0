#include "units/plants/shooter.h"

namespace hedgerow {

/// The basic shooter, whose peas no status makes stronger or weaker.
class AI_豌豆射手ai final : public Shooter {
    Launch next_shot() const override { return {.damage = unit().攻击_伤害值}; }
};
REGISTER_COMPONENT(AI_豌豆射手ai);

}  // namespace hedgerow

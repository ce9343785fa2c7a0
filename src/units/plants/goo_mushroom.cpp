#include "units/plants/striking_mushroom.h"

namespace hedgerow {

/// Its spray sticks to the feet.
class AI_黏液菇ai final : public SprayMushroom {
    void wet(Unit& enemy) override {
        SprayMushroom::wet(enemy);
        if (!enemy.特性_免疫黏糊) give_status(enemy, "黏糊", 4);
    }
};
REGISTER_COMPONENT(AI_黏液菇ai);

}  // namespace hedgerow

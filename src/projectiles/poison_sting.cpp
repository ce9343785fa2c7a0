#include "projectiles/piercing_shot.h"

namespace hedgerow {

/// The scorpion grass's sting, which poisons the living and is stopped by whatever blocks piercing.
class BAI_毒蝎草子弹ai final : public MarkingShot {
public:
    BAI_毒蝎草子弹ai() : MarkingShot("毒蝎草毒素", &Unit::状态_毒蝎草毒素) {}

private:
    void hit(Unit& enemy) override {
        MarkingShot::hit(enemy);
        if (enemy.blocks_piercing()) shot().spend();
    }
};
REGISTER_COMPONENT(BAI_毒蝎草子弹ai);

}  // namespace hedgerow

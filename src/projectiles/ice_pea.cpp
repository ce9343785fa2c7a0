#include "projectiles/freeze_guarded_shot.h"

namespace hedgerow {

/// Freezes whom it hits, and any igniter of its own side that it passes.
class BAI_寒冰豌豆子弹ai final : public FreezeGuardedShot {
public:
    Clips 音效_冰冻;

    BAI_寒冰豌豆子弹ai() : FreezeGuardedShot({.hit = {钝伤, 物理, 直线弹药}, .death_speed = 1.5f}) {}

    FIELDS(FreezeGuardedShot, 音效_冰冻)

private:
    void touch(Unit& unit) override {
        Shot::touch(unit);
        if (shot().flying() && 判断_目标判断_火焰附着(unit) && !unit.防具_特性_免疫冰冻) afflict(unit);
    }

    void afflict(Unit& unit) override {
        if (unit.状态_冰冻 <= 0) play_one(音效_冰冻);
        give_status(unit, "冰冻", 5);
    }
};
REGISTER_COMPONENT(BAI_寒冰豌豆子弹ai);

}  // namespace hedgerow

#include "projectiles/freeze_guarded_shot.h"

namespace hedgerow {

/// A shout that hurts, and drives whom it hits into a hurry.
class BAI_嘈杂石榴子弹ai final : public FreezeGuardedShot {
public:
    BAI_嘈杂石榴子弹ai() : FreezeGuardedShot({.hit = {元素, 音波, 直线弹药}, .death_speed = 1.5f}) {}

private:
    void afflict(Unit& enemy) override { give_status(enemy, "嘈杂石榴BUFF", 5); }
};
REGISTER_COMPONENT(BAI_嘈杂石榴子弹ai);

}  // namespace hedgerow

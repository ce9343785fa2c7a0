/*
 * A flammable shot with blunt physical damage, whose death plays at 1.5 speed.
 */
#include "projectiles/flammable_shot.h"

namespace hedgerow {

/// The basic pea.
class BAI_豌豆射手子弹ai final : public FlammableShot {
public:
    BAI_豌豆射手子弹ai() : FlammableShot({.hit = {钝伤, 物理, 直线弹药}, .death_speed = 1.5f}) {}
};
REGISTER_COMPONENT(BAI_豌豆射手子弹ai);

}  // namespace hedgerow

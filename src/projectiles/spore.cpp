#include "projectiles/shot.h"

namespace hedgerow {

/// A poisonous spore, which also finds those who crouch.
class BAI_小喷菇子弹ai final : public Shot {
public:
    BAI_小喷菇子弹ai()
        : Shot({.hit = {元素, 毒液, 直线弹药}, .targets = {地面, 低矮, 低空}, .death_speed = std::nullopt}) {}
};
REGISTER_COMPONENT(BAI_小喷菇子弹ai);

}  // namespace hedgerow

#include "projectiles/shot.h"

namespace hedgerow {

/// The copying cone's spark of energy.
class BAI_复制松果子弹ai final : public Shot {
public:
    BAI_复制松果子弹ai() : Shot({.hit = {元素, 能量, 直线弹药}, .spins = false}) {}
};
REGISTER_COMPONENT(BAI_复制松果子弹ai);

}  // namespace hedgerow

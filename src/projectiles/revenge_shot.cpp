#include "projectiles/shot.h"

namespace hedgerow {

/// The revenge mushroom's answer, which explodes on the first enemy that it meets.
class BAI_复仇菇子弹ai final : public Shot {
public:
    BAI_复仇菇子弹ai() : Shot({.hit = {爆炸, 物理, 直线弹药}}) {}
};
REGISTER_COMPONENT(BAI_复仇菇子弹ai);

}  // namespace hedgerow

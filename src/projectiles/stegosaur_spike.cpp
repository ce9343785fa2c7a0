#include "projectiles/piercing_shot.h"

namespace hedgerow {

/// The stegosaur's bolt, which leaves the living that it strikes open to piercing; a blocker only spares them
/// that.
class BAI_荆棘剑龙子弹ai final : public MarkingShot {
public:
    BAI_荆棘剑龙子弹ai() : MarkingShot("荆棘剑龙BUFF", &Unit::状态_荆棘剑龙BUFF) {}
};
REGISTER_COMPONENT(BAI_荆棘剑龙子弹ai);

}  // namespace hedgerow

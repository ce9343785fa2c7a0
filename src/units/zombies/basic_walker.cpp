#include "units/zombies/walker.h"

namespace hedgerow {

/// The plainest zombie.
class AI_普通僵尸ai final : public Walker {
    void shed_arm() override {
        if (!unit().无尽创建) Walker::shed_arm();
    }
};
REGISTER_COMPONENT(AI_普通僵尸ai);

}  // namespace hedgerow

#include "units/zombies/swimming.h"

namespace hedgerow {

/// The plainest zombie that can swim.
class AI_救生圈普通僵尸ai final : public Swimming<Walker> {};
REGISTER_COMPONENT(AI_救生圈普通僵尸ai);

}  // namespace hedgerow

#include "units/plants/striking_mushroom.h"

namespace hedgerow {

/// Sprays the stretch of its row ahead of it.
class AI_大喷菇ai final : public SprayMushroom {};
REGISTER_COMPONENT(AI_大喷菇ai);

}  // namespace hedgerow

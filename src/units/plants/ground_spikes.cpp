#include "units/plants/spike_trap.h"

namespace hedgerow {

/// The plain bed of thorns, which a burst tyre breaks.
class AI_荆棘地刺ai final : public SpikeTrap {};
REGISTER_COMPONENT(AI_荆棘地刺ai);

}  // namespace hedgerow

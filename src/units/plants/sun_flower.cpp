#include "units/plants/sun_producer.h"

namespace hedgerow {

/// The basic sun producer.
class AI_向日葵ai final : public SunProducer {};
REGISTER_COMPONENT(AI_向日葵ai);

}  // namespace hedgerow

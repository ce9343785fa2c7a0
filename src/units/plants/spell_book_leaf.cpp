#include "units/plants/plant.h"

namespace hedgerow {

/// Does nothing itself: the game manager counts these leaves and strengthens the magic plants by their
/// number.
class AI_魔法书叶ai final : public PassivePlant {};
REGISTER_COMPONENT(AI_魔法书叶ai);

}  // namespace hedgerow

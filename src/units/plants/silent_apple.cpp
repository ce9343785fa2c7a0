#include "units/plants/bait.h"

namespace hedgerow {

/// Whoever finishes it never attacks again, unless nothing upsets their stomach.
class AI_沉默苹果ai final : public LastBiteBait {
    bool works_on(const Unit& eater) const override { return !eater.特性_免疫食物中毒; }
    void eaten_by(Unit& eater) override { eater.状态_沉默苹果沉默 = 1; }
};
REGISTER_COMPONENT(AI_沉默苹果ai);

}  // namespace hedgerow

#include "units/plants/growing.h"
#include "units/plants/sun_producer.h"

namespace hedgerow {

/// Makes sun by night, more of it with each growth.
class AI_阳光菇ai final : public Growing<SunProducer> {
    /// Where it may not make sun it does not age either.
    void charge() override {
        if (!game_manager().游戏规则_植物不生产阳光) Growing::charge();
    }

    void produce() override {
        constexpr int sun_by_stage[] = {15, 25, 50};
        const int value = sun_by_stage[std::clamp(成长层数, 0, last_stage)];
        pop_sun({0, 0.4f * unit().属性修正_尺寸}, value, /*scale=*/0.75f);
    }
};
REGISTER_COMPONENT(AI_阳光菇ai);

}  // namespace hedgerow

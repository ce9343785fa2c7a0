#include "units/unit_behaviour.h"

namespace hedgerow {

/// An obstacle that only stands in the way, and vanishes when it is worn down.
class AI_路障ai final : public UnitBehaviour {
    void schedule_scan() override {}
    std::optional<float> animation_speed() const override { return std::nullopt; }

    void 行动_生命值检测() override {
        int& stage = unit().生命值_临界状态;
        if (health_band() > stage) {
            stage = health_band();
            figure().show("路障", stage);
        }
        UnitBehaviour::行动_生命值检测();
    }

    void 行动_动画更新() override {
        face_forward();
        UnitBehaviour::行动_动画更新();
    }
};
REGISTER_COMPONENT(AI_路障ai);

}  // namespace hedgerow

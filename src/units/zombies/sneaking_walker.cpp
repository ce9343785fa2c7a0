#include "units/zombies/small_walker.h"

namespace hedgerow {

/// Glides along unseen, without a gait; shows itself only when it stops.
class AI_潜行小鬼ai final : public SmallWalker {
    void 行动_状态机() override {
        unit().状态_潜行 = 0;
        SmallWalker::行动_状态机();
    }

    void 响应_事件响应(std::string_view event) override {
        if (!event.starts_with("WALK")) SmallWalker::响应_事件响应(event);
    }

    void step_forward() override {
        unit().状态_潜行 = 1;
        advance(/*gait=*/1);
    }

    void lose_head() override {
        SmallWalker::lose_head();
        tear_off({"头罩"});
    }
};
REGISTER_COMPONENT(AI_潜行小鬼ai);

}  // namespace hedgerow

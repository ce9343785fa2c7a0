#include "platform/scene/world.h"
#include "units/zombies/pail_walker.h"

namespace hedgerow {

/// A pail walker that shrugs off the first hit and jumps far ahead.
class AI_Z科技传送僵尸ai final : public AI_铁桶僵尸ai {
public:
    const Template* 特效_传送 = nullptr;
    Clips 音效_传送;
    /// The jump is still to come.
    bool 传送 = true;

    void 事件响应_伤害(const Hit& hit) override {
        if (传送) teleport();
        AI_铁桶僵尸ai::事件响应_伤害(hit);
    }

    FIELDS(AI_铁桶僵尸ai, 特效_传送, 音效_传送, 传送)

private:
    /// The jump covers this many seconds at its base speed.
    static constexpr float seconds_skipped = 10;

    void teleport() {
        Unit& self = unit();
        传送 = false;
        tear_off({"光芒"});
        self.状态_免疫伤害 = false;
        play_one(音效_传送);
        spawn(特效_传送, self.position());
        object().move_by({self.判断_前进方向 * self.属性修正_尺寸 * self.移动_移动速度 * seconds_skipped, 0});
        spawn(特效_传送, self.position());
    }
};
REGISTER_COMPONENT(AI_Z科技传送僵尸ai);

}  // namespace hedgerow

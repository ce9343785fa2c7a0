/*
 * Bites add game time to a tally kept on the biter itself; at 0.6 seconds the biter is marked and
 * a spawned driver is handed the biter and its position.
 */
#include "platform/scene/world.h"
#include "projectiles/lane_change.h"
#include "units/plants/bait.h"
#include "units/plants/damage_looks.h"

namespace hedgerow {

/// Sends whoever keeps biting it into a neighbouring row.
class AI_大蒜ai final : public Bait {
public:
    const Template* 特效_大蒜 = nullptr;

    void 行动_生命值检测() override {
        if (unit().above_critical()) change_look(unit(), health_band(), {"身体", "嘴"});
        Bait::行动_生命值检测();
    }

    FIELDS(Bait, 特效_大蒜)

private:
    static constexpr float bearable_seconds = 0.6f;

    void bitten_by(Unit& biter) override {
        if (!biter.特性_可被大蒜换行 || biter.状态_大蒜晕眩 > 0) return;
        biter.状态_大蒜 += game_time_step();
        if (biter.状态_大蒜 < bearable_seconds) return;

        biter.状态_大蒜 = bearable_seconds;
        // While this mark is above zero the first test turns the biter away, so it gets no second
        // driver.
        biter.状态_大蒜晕眩 = 1;
        if (auto* driver = spawn<TX_大蒜换行>(特效_大蒜, {unit().x(), biter.y()})) {
            driver->目标 = &biter;
            driver->位置 = biter.position();
        }
    }
};
REGISTER_COMPONENT(AI_大蒜ai);

}  // namespace hedgerow

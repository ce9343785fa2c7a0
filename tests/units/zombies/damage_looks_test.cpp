/*
 * Lowers the health of several zombie kinds and checks the look of one sprite slot together with
 * the number of pieces dropped so far. One test goes down in steps around each boundary, the other
 * jumps past all of them in a single blow. Health is written directly and read back after frames
 * have run, so what is tested is the unit's own update and not the hit code.
 */
#include "battlefield/debris.h"
#include "platform/animation/armature.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

/// Health of 1000 with 100 of it critical, so that a share of the rest is easy to tell.
class DamageLooksTest : public LawnTest {
protected:
    static Handle<Unit> worn(const std::string& kind) {
        const Handle<Unit> unit = place("Obj_" + kind, 3, 8);
        unit->生命值_上限值 = unit->生命值_当前值 = 1000;
        unit->生命值_临界值 = 100;
        // The rider gets armour that no test will use up, because at 0 its mount would take it
        // down. The others start with none, so no armour piece disturbs the count.
        unit->防具_当前值 = unit->防具_上限值 = kind == "乌龟骑手僵尸" ? 1e6f : 0;
        unit->移动_移动速度 = 0;
        return unit;
    }

    static int pieces() { return static_cast<int>(find("Data_掉落物主属性").size()); }
};

TEST_F(DamageLooksTest, EachStageShowsAndDropsOnceWhereItsKindDrawsTheLine) {
    const struct Step {
        // Values mostly come in pairs one point apart, the last with the old look and the first
        // with the new. With 900 above the critical 100, a line at 80 percent lies at 100 + 720 =
        // 820, and one at 40 percent at 100 + 360 = 460.
        float health;
        const char* slot;
        int display;
        // A running total since the scene was loaded, not the number dropped at this step.
        int pieces;
    } electric[] = {{821, "盆", 0, 0},   {820, "盆", 1, 1},   {461, "右手", 0, 1},
                    {460, "右手", 1, 2}, {101, "头部", 0, 2}, {100, "头部", -1, 3}},
      floater[] = {{695, "帽子", 0, 0},
                   {694, "帽子", -1, 1},
                   {398, "右手", 0, 1},
                   {397, "右手", 1, 2},
                   {100, "头部", -1, 3}},
      rider[] = {{551, "帽子", 0, 0}, {550, "帽子", 1, 1}, {101, "胡子", 0, 1}, {100, "胡子", -1, 2}},
      // Its face follows its health both ways, until the head is gone.
        swallower[] = {{694, "头部", 1, 0}, {397, "头部", 2, 0}, {900, "头部", 0, 0}, {100, "头部", -1, 1}},
      knight[] = {{694, "头部", 1, 0}, {397, "头部", 2, 0}, {695, "头部", 0, 0}, {100, "头部", -1, 6}},
      // Its wear goes by its whole health, and the last look comes at a quarter.
        wagon[] = {{751, "车身", 0, 0}, {750, "车身", 1, 0}, {450, "车身", 2, 0}, {250, "车顶", 2, 0}};
    const struct {
        const char* kind;
        std::span<const Step> steps;
    } kinds[] = {{"电鱼僵尸", electric},  {"气球僵尸", floater},    {"乌龟骑手僵尸", rider},
                 {"胖墩僵尸", swallower}, {"黑暗骑士僵尸", knight}, {"大篷车僵尸", wagon}};
    for (const auto& [kind, steps] : kinds) {
        SCOPED_TRACE(kind);
        load("场景_沙盒_前院");
        const Handle<Unit> unit = worn(kind);
        run_frames();
        for (const Step& step : steps) {
            unit->生命值_当前值 = step.health;
            run_frames();
            EXPECT_EQ(unit->Data_Arm->display_index(step.slot), step.display) << step.health;
            EXPECT_EQ(pieces(), step.pieces) << step.health;
        }
    }
}

TEST_F(DamageLooksTest, OneBlowPassesEveryStageAtOnce) {
    const struct {
        const char* kind;
        int pieces;
    } kinds[] = {{"电鱼僵尸", 3}, {"气球僵尸", 3}, {"乌龟骑手僵尸", 2}, {"黑暗骑士僵尸", 6}};
    for (const auto& [kind, dropped] : kinds) {
        SCOPED_TRACE(kind);
        load("场景_沙盒_前院");
        const Handle<Unit> unit = worn(kind);
        run_frames();
        // Below every line, the critical one included. The totals equal those at the end of the
        // step tables, so stages that are skipped must still drop their pieces.
        unit->生命值_当前值 = 50;
        run_frames();
        EXPECT_EQ(pieces(), dropped);
        EXPECT_EQ(unit->Data_Arm->display_index("头部"), -1);
    }
}

}  // namespace
}  // namespace hedgerow

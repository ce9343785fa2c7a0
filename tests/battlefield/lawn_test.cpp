/*
 * Covers what units on a lawn share: the registries that list them by row, the mowers, the
 * camera's shake and the splitting of infected zombies. Registries catch up as frames run, so the
 * tests let frames pass between changing a unit and reading its row.
 */
#include "battlefield/camera_shake.h"
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/mower.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

TEST_F(LawnTest, AUnitHandedBackIsListedOnceInTheRowItStandsIn) {
    const Handle<Unit> unit = place("Obj_普通僵尸", 2, 5);
    run_frames();
    lift_from_row(*unit);
    // Carries the unit from row 2 down to row 3. While lifted it must stay unlisted, however many
    // frames pass.
    unit->object().move_by({0, -2.5f});
    run_frames(3);
    EXPECT_TRUE(all_rows().empty());

    // Handing back twice must not list the unit twice.
    for (int holder = 0; holder < 2; ++holder) {
        hand_back_to_rows(*unit);
        run_frames();
    }
    EXPECT_EQ(unit->判断_行, 3);
    EXPECT_EQ(all_rows(), std::vector{unit.get()});
}

TEST_F(LawnTest, TheRegistriesForgetTheGoneAndKeepTheirOrder) {
    const Handle<Unit> units[] = {place("Obj_向日葵", 1, 3), place("Obj_向日葵", 1, 1),
                                  place("Obj_向日葵", 1, 2)};
    run_frames();
    units[1]->object().set_position({40, 3.5f});
    run(1.1f);
    EXPECT_FALSE(units[1]) << "the border takes what reaches it";
    EXPECT_EQ(row_registry(1).size(), 2u);
    // The order is that of placing, columns 3 and 2, and not that of position.
    EXPECT_EQ(units_in_row(1), (std::vector{units[0].get(), units[2].get()}));
}

TEST_F(LawnTest, AMowerWaitsForAnEnemyWithItsHeadAndThenClearsTheRow) {
    const Handle<Wj_割草机> mower =
        spawn<Wj_割草机>(&world().template_named("mower"), cell_centre(3, 1) - Vec2{0, 0.7f});
    const Handle<Unit> plant = place("Obj_向日葵", 3, 1);
    const Handle<Unit> headless = place("Obj_普通僵尸", 3, 1);
    const Handle<Unit> stand_in = place("Obj_普通僵尸", 3, 1);
    const Handle<Unit> far = place("Obj_普通僵尸", 3, 9);
    const Handle<Unit> next_row = place("Obj_普通僵尸", 2, 9);
    // Health at the threshold is what makes this zombie headless.
    headless->生命值_临界值 = headless->生命值_当前值;
    // Hits on this one would be passed to the zombie in row 2, so both must end unhurt.
    stand_in->替受伤害 = next_row;
    stand_in->状态_无法攻击 = true;
    run_frames(2);
    EXPECT_FALSE(mower->启动);

    place("Obj_普通僵尸", 3, 1);
    EXPECT_TRUE(run_until([&] { return !mower; }, 10));
    EXPECT_TRUE(!far || far->生命值_当前值 <= 0);
    for (const Unit* spared : {plant.get(), stand_in.get(), next_row.get()})
        EXPECT_GT(spared->生命值_当前值, 0);
    EXPECT_EQ(times_played("mower_start"), 1);
}

TEST_F(LawnTest, ShakesDoNotAddUpAndSettleWhilePaused) {
    game_manager().游戏属性_游戏速度 = 0;
    const Mannger_镜头管理器& camera = *Mannger_镜头管理器::GetMannger;
    shake_camera(0.2f);
    shake_camera(0.1f);
    // The weaker second shake replaces the first; added up, the distance would be 0.3.
    EXPECT_FLOAT_EQ(distance(camera.object().position(), camera.位置), 0.1f);
    run(2);
    EXPECT_LT(distance(camera.object().position(), camera.位置), 0.001f);
}

TEST_F(LawnTest, SeveralHitsInOneFrameSplitAnInfectedZombieOnce) {
    level_ui().挑战关卡标签 = "病毒性扩散";
    const Handle<Unit> zombie = place("Obj_普通僵尸", 3, 5);
    zombie->标签 = "铁桶僵尸";
    run_frames();
    // Each hit alone would kill, and all land before the next frame. One split gives two zombies;
    // a split per hit would give six.
    for (int i = 0; i < 3; ++i) hit(zombie, 1e5f);
    run_frames();
    EXPECT_FALSE(zombie);
    EXPECT_EQ(count("Obj_普通僵尸"), 2);
}

}  // namespace
}  // namespace hedgerow

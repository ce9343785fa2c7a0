/*
 * Plays levels through the interface, from choosing cards to winning, losing, pausing and
 * restarting, and reads the outcome from the panels, the game speed and the settings. The usual
 * order is enter(), pick_cards() and begin_battle(); tests of the start button leave that path and
 * queue raw taps, so that several arrive in one frame. collect_sun() and defend() stand in for a
 * player who taps at most one sun and plants at most one shooter per turn.
 */
#include "battlefield/sun.h"
#include "platform/animation/armature.h"
#include "platform/graphics/camera.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

class LevelUi : public LevelTest {
protected:
    void collect_sun() {
        for (const Handle<Data_阳光> sun : all<Data_阳光>()) {
            // Passes over suns that did not fall from the sky, are already being collected, or are
            // still more than 0.1 above their landing height.
            if (!sun->从天而降 || sun->拾取状态 || sun->object().position().y > sun->Y落点 + 0.1f) continue;
            return tap_at(Camera::world_to_screen()(sun->object().position()));
        }
    }

    /// Plants a shooter against the first zombie that has none in its row.
    void defend() {
        if (!slot(1).ready()) return;
        for (int row = 1; row <= 5; ++row) {
            const auto side_in_row = [row](int side) {
                return std::ranges::any_of(units_in_row(row),
                                           [side](Unit* unit) { return unit->判断_阵营 == side; });
            };
            // Rows are tried from 1 to 5, so when rows 2 and 4 both need a shooter, row 2 gets it
            // now and row 4 has to wait until the card is ready again.
            if (!side_in_row(2) || side_in_row(1)) continue;
            tap("卡槽1");
            return tap(row, 1);
        }
    }
};

TEST_F(LevelUi, IsWonByTapsAlone) {
    // The delay before the first wave gives time to earn the first shooter: from no sun at all,
    // two sky suns of 25 pay its price of 50.
    set_waves(pattern<Data_刷怪器>("刷怪器_庭院危机"), {1, 1}).初始出兵时间 = 15;
    Unit& walker = pattern<Unit>("Obj_普通僵尸");
    // One point above the threshold, so a single ordinary hit finishes the walker.
    walker.生命值_当前值 = walker.生命值_临界值 + 1;
    enter(front_yard, "庭院危机");
    pick_cards();
    begin_battle();
    level_ui().资源_阳光 = 0;
    level_ui().阳光降落_冷却上限 = 3;
    slot(1).资源_初始价格 = 50;

    // 400 turns of half a second limit the battle to 200 seconds.
    for (int turn = 0; turn < 400 && !level_ui().游戏结束; ++turn) {
        collect_sun();
        defend();
        run(0.5f);
    }
    EXPECT_TRUE(spawner().UI_胜利面板->active());
    EXPECT_EQ(game_speed(), 0);
    // All five mowers are still there, so no zombie got past the shooters.
    EXPECT_EQ(find("Wj_割草机").size(), 5u);
    EXPECT_EQ(times_played("victory"), 1);
}

TEST_F(LevelUi, UndefendedIsLostAfterTheMowersAndKeepsTheEndlessSave) {
    settings().set_int("无尽存档", 1);
    set_waves(pattern<Data_刷怪器>("刷怪器_庭院危机"), {5, 5, 5, 5});
    pattern<Unit>("Obj_普通僵尸").移动_移动速度 = 3;
    enter(front_yard, "庭院危机");
    pick_cards();
    begin_battle();

    ASSERT_TRUE(run_until([] { return level_ui().游戏结束; }, 120));
    EXPECT_TRUE(find("Wj_割草机").empty());
    EXPECT_TRUE(level_ui().UI_游戏失败->active());
    // Losing an ordinary level must not discard the endless run, unlike a defeat in the endless
    // scene.
    EXPECT_EQ(settings().get_int("无尽存档"), 1);

    // An empty lawn normally means victory; after a defeat it must not.
    for (Unit* unit : all<Unit>()) unit->object().destroy();
    run(1);
    EXPECT_FALSE(spawner().UI_胜利面板->active());
}

TEST_F(LevelUi, EveryLawnSceneRunsWithoutALevelAndLeavesItsCellsFree) {
    // Scenes are found by searching the templates, so a new lawn scene is covered without being
    // listed here.
    for (const auto& [name, scene] : world().templates()) {
        if (!name.starts_with(World::scene_prefix) || !scene.root().find("界面管理器")) continue;
        SCOPED_TRACE(name);
        settings().erase("关卡");
        load(name);
        for (Object* card : level_ui().UI_选择卡牌框->children()) {
            if (!level_ui().bar_full()) card->get<Data_卡槽>()->点击();
        }
        if (level_ui().UI_刷怪器) spawner().开启刷怪器();
        run(2);
        EXPECT_EQ(game_speed(), 1);
        EXPECT_EQ(std::ssize(world().tagged("地图格子")), 9 * game_manager().最大行数);
        for (const Object* cell : world().tagged("地图格子")) {
            // Shrunk by one so that the corners lie inside the cell and not on the edge shared
            // with its neighbour. Hitting the cell there shows that nothing else covers it.
            const Box rect = screen_rect(*cell).grown(-1);
            EXPECT_EQ(widget_at(rect.min), cell);
            EXPECT_EQ(widget_at(rect.max), cell);
        }
    }
}

TEST_F(LevelUi, BattleStartsOnlyWithAFullBarHoweverSoonTheTapComes) {
    enter(front_yard);
    // Measured beforehand, because the tap after the reload has to be sent before there is time to
    // look for the button.
    const Vec2 start_button = screen_rect(level_ui().开始战斗按钮->object()).centre();
    const Vec2 first_slot = screen_rect(slot(1).object()).centre();

    // The tap arrives in the very first frame after the level has loaded.
    world().load_scene(front_yard);
    run_frames();
    input().tap(start_button);
    run(3);
    EXPECT_FALSE(level_ui().开始战斗);
    EXPECT_TRUE(level_ui().UI_总选卡框->shown());

    // A card taken back out of the bar and the start button, both in one frame.
    pick_cards();
    // Both taps wait for the same frame. The first empties a slot, and the second must already see
    // the bar as short.
    input().tap(first_slot);
    input().tap(start_button);
    run(3);
    EXPECT_FALSE(level_ui().开始战斗);
    EXPECT_FALSE(level_ui().bar_full());

    tap("卡槽_豌豆射手");
    input().tap(start_button);
    // A second tap in the same frame must not upset the start.
    input().tap(start_button);
    run(3);
    EXPECT_TRUE(level_ui().开始战斗);
}

TEST_F(LevelUi, RandomBoxBringsItsOwnLevelAndOneSlot) {
    enter("场景_挑战_随机盒子", "庭院危机");
    EXPECT_EQ(level_ui().UI_卡牌框集.size(), 1u);
    // The scene replaces the level name it was entered with.
    EXPECT_EQ(settings().get_string("关卡"), "随机盒子");
    EXPECT_EQ(count("僵尸预览_随机盒子"), 1);
}

TEST_F(LevelUi, MenuOpenedDuringTheCaptionsHoldsTheBattle) {
    enter(front_yard);
    pick_cards();
    tap("开始战斗");
    tap("暂停");
    run(3);
    // The battle does begin behind the menu, but the end of the captions must not set the clock
    // going.
    EXPECT_TRUE(level_ui().开始战斗);
    EXPECT_EQ(game_speed(), 0);
    tap("继续游戏");
    EXPECT_EQ(game_speed(), 1);
}

TEST_F(LevelUi, PauseResumesAtNormalSpeedAndKeepsTheVolume) {
    begin_quiet_battle();
    tap("加速");
    EXPECT_EQ(game_speed(), 2);
    input().key_down(Key::escape);
    run_frames();
    // Speeding up while paused must not lift the pause.
    level_ui().游戏加速();
    EXPECT_EQ(game_speed(), 0);
    tap("音量");
    // The tap hits the slider's middle, which gives half volume.
    EXPECT_NEAR(settings().get_float("音效量"), 0.5f, 0.01f);
    tap("继续游戏");
    // Resuming gives speed 1 even though the battle ran at 2 before the pause.
    EXPECT_EQ(game_speed(), 1);

    tap("暂停");
    tap("暂停_重新开始");
    EXPECT_FALSE(level_ui().开始战斗);
    EXPECT_NEAR(settings().get_float("音效量"), 0.5f, 0.01f);
}

TEST_F(LevelUi, SkySunFallsOnGameTimeAndTheTotalIsCapped) {
    enter(front_yard);
    level_ui().阳光降落_冷却 = 0;
    level_ui().阳光降落_冷却上限 = 2;
    level_ui().资源_阳光 = 10000;
    run(3);
    EXPECT_EQ(level_ui().资源_阳光, 9975);
    EXPECT_TRUE(all<Data_阳光>().empty());
    // At double speed 1.1 real seconds are 2.2 seconds of game time, just past the interval of 2,
    // so exactly one sun has fallen.
    game_manager().游戏属性_游戏速度 = 2;
    run(1.1f);
    EXPECT_EQ(only<Data_阳光>().阳光值, 25);
}

TEST_F(LevelUi, PreviewShowsItsZombiesButForTheBarredOnes) {
    enter(front_yard, "庭院危机");
    const Object& shown = *level_ui().UI_僵尸预览->find("普通僵尸");
    EXPECT_TRUE(shown.active());
    EXPECT_EQ(shown.get<Armature>()->animation(), "stand0");

    pattern<Unit>("Obj_普通僵尸").标签 = "深海巨尸";
    enter(front_yard);
    // The preview still contains the barred zombie, so find() succeeds; it is merely inactive.
    EXPECT_FALSE(level_ui().UI_僵尸预览->find("深海巨尸")->active());
}

}  // namespace
}  // namespace hedgerow

/*
 * Saves an endless run, damages or shrinks the save, loads it again and checks what comes back.
 * The save lives in settings() as separate keys, with each unit's values told apart by an index at
 * the end of the key. Tests either play until the game writes those keys or write them by hand,
 * then enter the endless scene or continue from the main menu. Where the data has to outlive the
 * process, use_real_profile() comes first and restart() stands between saving and loading.
 */
#include "battlefield/endless.h"

#include <fmt/core.h>

#include <functional>
#include <limits>

#include "frontend/main_menu.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/widgets.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

class Endless : public LevelTest {
protected:
    // No y is written, so a record made here lacks that key unless the test adds it.
    static void store_unit(int index, std::string_view kind, float x) {
        const std::string suffix = std::to_string(index);
        settings().set_string("无尽存档_单位种类" + suffix, kind);
        settings().set_float("无尽存档_单位x" + suffix, x);
        settings().set_float("无尽存档_单位生命值" + suffix, 50);
    }

    // Either key is enough, so a half-erased record still counts as stored.
    static bool stored_unit(int index) {
        return settings().find("无尽存档_单位种类" + std::to_string(index)) ||
               settings().find("无尽存档_单位生命值" + std::to_string(index));
    }

    static std::string notice_shown() {
        for (const WidgetInfo& widget : visible_widgets()) {
            if (widget.name == "notice") return widget.text;
        }
        return "";
    }

    /// Continues the saved run from the main menu, as the player does, after a look at the menu.
    void continue_from_the_menu(const std::function<void()>& look = [] {}) {
        settings().set_int("YinSi", 1);
        load("场景_主界面");
        // Has to run before the taps, which leave the menu.
        look();
        tap("无尽模式");
        tap("无尽继续游戏");
        run_frames(2);
    }
};

TEST_F(Endless, WonStageContinuesInANewProcess) {
    use_real_profile();
    // Short wave times let the stage end within the ten seconds allowed below.
    set_waves(pattern<Data_刷怪器>("刷怪器_无尽_一阶段1"), {1, 9}).每波时间 = {2};
    enter(endless_scene, "无尽_一阶段1");
    tap("卡槽_双子向日葵");
    tap("卡槽_豌豆射手");
    begin_battle();

    const Handle<Unit> veteran = place("Obj_豌豆射手", 2, 3);
    const float template_health = veteran->生命值_上限值;
    veteran->生命值_当前值 = 123;
    veteran->状态_豌豆教父BUFF = veteran->状态_贪食茄贡品 = 1;
    // Keeps the veteran from shooting the zombie whose return is checked later.
    veteran->状态_无法攻击 = true;
    // This sunflower and the next are on the lawn when the stage ends but must not come back: one
    // is spent, the other is not a solid unit.
    place("Obj_向日葵", 1, 1)->spent = true;
    place("Obj_向日葵", 1, 2)->特性_非实体单位 = true;
    ASSERT_TRUE(run_until([] { return level_ui().游戏结束; }, 10));
    const int sun = level_ui().资源_阳光;
    const Vec2 zombie_place = named("Obj_普通僵尸").at(0)->position();
    // The count in the save is 4, although just two units are expected after loading.
    EXPECT_EQ(settings().get_int("无尽存档_单位数"), 4);
    EXPECT_EQ(settings().get_int("无尽_最大波数"), 2);

    restart();
    Data_刷怪器& next_stage = set_waves(pattern<Data_刷怪器>("刷怪器_无尽_二阶段1"), {10, 4});
    next_stage.second_route[0] = next_stage.first_route[0];
    enter(endless_scene);
    level_ui().无尽继续游戏();
    run_frames(2);

    EXPECT_EQ(settings().get_string("关卡"), "无尽_二阶段1");
    EXPECT_EQ(level_ui().UI_无尽波数->text, "第 2 波");
    EXPECT_EQ(level_ui().资源_阳光, sun);
    // The wave number is added to the first route's first wave: 10 + 2 = 12. Its second wave and
    // the whole second route keep their counts.
    EXPECT_EQ(spawner().first_route[0].counts, (std::vector{12, 4}));
    EXPECT_EQ(spawner().second_route[0].counts, (std::vector{10, 4}));
    // The cards were picked in the opposite order before the battle.
    EXPECT_TRUE(slot(1).places("豌豆射手") && slot(2).places("双子向日葵"));

    const std::vector<Unit*> units = all<Unit>();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->object().position(), cell_centre(2, 3) - (Vec2{0, 0.5f}));
    EXPECT_EQ(units[0]->生命值_当前值, 123);
    // The two states given to the veteran are worth 800 on top of the template's maximum, while
    // current health stays at the saved 123.
    EXPECT_EQ(units[0]->生命值_上限值, template_health + 800);
    // The loose tolerance leaves room for the zombie's steps in the frames since loading.
    EXPECT_NEAR(distance(units[1]->object().position(), zombie_place), 0, 0.05f);
    EXPECT_EQ(units[1]->判断_前进方向, -1);
}

TEST_F(Endless, DefeatDiscardsTheSave) {
    settings().set_int("无尽_当前波数", 7);
    settings().set_int("无尽存档", 1);
    begin_quiet_battle(endless_scene);
    level_ui().游戏失败();
    // The run was lost during wave 7, so six waves were survived.
    EXPECT_EQ(level_ui().UI_游戏失败文字_无尽->text, "你坚持了 6 波");
    EXPECT_FALSE(endless_run_saved());

    level_ui().无尽新游戏();
    run_frames();
    EXPECT_EQ(level_ui().UI_无尽波数->text, "第 1 波");
    EXPECT_TRUE(slot(2).资源_单位) << "the last run's cards are offered again";
}

// Of the eight records, number 5 alone is whole. The others fail on an unknown kind, a scene's
// name, a name that is no unit, an x too far out or infinite, a path inside the kind, and a y that
// is no number.
TEST_F(Endless, DamagedSaveLoadsWhatItCan) {
    settings().set_int("无尽存档", 1);
    settings().set_int("无尽_当前波数", std::numeric_limits<int>::max());
    // Far more than the records that exist, so loading has to give up on the missing ones long
    // before it reaches this number.
    settings().set_int("无尽存档_单位数", 2'000'000'000);
    store_unit(0, "Obj_没有这种", 0);
    store_unit(1, std::string(front_yard), 0);
    store_unit(2, "plant", 0);
    store_unit(3, "Obj_向日葵", 1e30f);
    store_unit(4, "Obj_向日葵", std::numeric_limits<float>::infinity());
    store_unit(5, "Obj_向日葵", 4);
    store_unit(6, "Obj_../../../settings.db", 0);
    store_unit(7, "Obj_向日葵", 0);
    settings().set_string("无尽存档_单位y7", "四");
    expect_errors(12);
    enter(endless_scene);
    EXPECT_EQ(only<Unit>().object().position().x, 4);

    level_ui().无尽保存数据();
    // Saving moves the wave on by one, which would overflow from the largest int to a negative
    // number if the stored value were used as it is.
    EXPECT_GT(settings().get_int("无尽_当前波数"), 0);
}

TEST_F(Endless, ASmallerLawnLeavesNothingOfTheLargerOneBefore) {
    use_real_profile();
    // Leaves five records behind for a save of two units to replace; those numbered 2 to 4 must
    // disappear.
    for (int index = 0; index < 5; ++index) store_unit(index, "Obj_向日葵", 0);
    begin_quiet_battle(endless_scene);
    place("Obj_豌豆射手", 2, 3);
    place("Obj_向日葵", 1, 1);
    run_frames();
    level_ui().无尽保存数据();
    run_frames();
    restart();

    ASSERT_EQ(settings().get_int("无尽存档_单位数"), 2);
    EXPECT_TRUE(stored_unit(0) && stored_unit(1));
    for (int index = 2; index < 5; ++index) EXPECT_FALSE(stored_unit(index)) << index;

    // A count that has been damaged brings back only what is there, and says so.
    settings().set_int("无尽存档_单位数", 5000);
    expect_errors();
    continue_from_the_menu();
    EXPECT_EQ(all<Unit>().size(), 2u);
    EXPECT_EQ(notice_shown(), "无尽存档有一部分已损坏，其余内容已经恢复。");
}

TEST_F(Endless, AWaveThatNoRunReachesIsReportedAndTheLawnStillComesBack) {
    constexpr int most = std::numeric_limits<int>::max();
    // Either wave key can stand in for the other: 6 is played beside 10,001, and 7 beside -5. When
    // both are unusable the run resumes at wave 2. The best wave shown is at least the one played,
    // as 7 is in the last case.
    const struct {
        int wave, saved_wave, best_wave;
        int played, best_shown, unusable;
    } cases[] = {
        {-most, -most, 9, 2, 9, 2},
        {most, most, most, 2, 2, 3},
        {6, 10'001, 9, 6, 9, 1},
        {-5, 7, -1, 7, 7, 1},
    };
    for (const auto& [wave, saved_wave, best_wave, played, best_shown, unusable] : cases) {
        SCOPED_TRACE(wave);
        start({});
        settings().set_int("无尽存档", 1);
        settings().set_int("无尽存档_阳光", 275);
        settings().set_int("无尽存档_单位数", 1);
        store_unit(0, "Obj_向日葵", -4);
        settings().set_int("无尽_当前波数", wave);
        settings().set_int("无尽_存档波数", saved_wave);
        settings().set_int("无尽_最大波数", best_wave);
        // The stage follows from the wave that will really be played, so the pattern to prepare is
        // looked up by that number and not by the damaged one.
        set_waves(pattern<Data_刷怪器>("刷怪器_" + endless_stage(played)), {10});
        expect_errors(unusable);

        continue_from_the_menu([&] {
            EXPECT_EQ(only<Data_主界面UI>().无尽最高波数->text, fmt::format("历史最高： {} 波", best_shown));
        });
        EXPECT_EQ(level_ui().UI_无尽波数->text, fmt::format("第 {} 波", played));
        EXPECT_EQ(spawner().first_route[0].counts, std::vector{10 + played});
        EXPECT_EQ(all<Unit>().size(), 1u);
        EXPECT_EQ(level_ui().资源_阳光, 275);
        EXPECT_EQ(notice_shown(), unusable > 0 ? "存档中有无法识别的数据，已改用默认值。" : "");

        level_ui().无尽保存数据();
        EXPECT_EQ(settings().get_int("无尽_存档波数"), played + 1);
        // The record moves only when it is passed: from wave 6 the save holds 7 and the best stays
        // 9, while from wave 7 both become 8.
        EXPECT_EQ(settings().get_int("无尽_最大波数"), std::max(best_shown, played + 1));
    }
}

// Waves below the table get its first stage. The steps near the end lie between 18 and 19 and
// between 28 and 29, and from there on the last stage repeats.
TEST(EndlessStage, ChangesAtTheEdgesOfItsTable) {
    const std::pair<int, std::string_view> cases[] = {
        {-3, "无尽_一阶段1"}, {4, "无尽_二阶段3"},  {13, "无尽_五阶段3"}, {18, "无尽_六阶段1"},
        {19, "无尽_六阶段2"}, {28, "无尽_六阶段2"}, {29, "无尽_六阶段3"}, {45, "无尽_六阶段3"},
    };
    for (const auto& [wave, stage] : cases) EXPECT_EQ(endless_stage(wave), stage) << wave;
}

}  // namespace
}  // namespace hedgerow

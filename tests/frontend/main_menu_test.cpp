/*
 * Plays the main menu by taps, scene loads and host callbacks, and checks what comes of them: the
 * scene, the notices, the stored choices and the calls to the host. Level buttons are mostly
 * tested by calling their bindings and reading the level name these leave in the settings. The
 * last test walks through the menu's panels and expects a tap on any other button in reach to
 * change something outward, starting the game anew before each tap.
 */
#include "frontend/main_menu.h"

#include <fmt/core.h>

#include <set>

#include "frontend/ad_controller.h"
#include "frontend/level_name.h"
#include "frontend_test.h"
#include "platform/core/notices.h"
#include "platform/ui/hit_test.h"

namespace hedgerow {
namespace {

class MainMenu : public FrontendTest {
protected:
    static Data_主界面UI& menu() { return only<Data_主界面UI>(); }

    /// Calls the bindings without letting the scene change, so that no level has to be built.
    static std::string level_of(const Button& button) {
        for (const Binding& binding : button.on_click) binding();
        return settings().get_string("关卡");
    }

    /// All that a tap can change.
    static std::string outward_state() {
        // The number of host calls is included for buttons whose only effect is a request to the
        // host.
        std::string state =
            fmt::format("{} {} {}", world().scene_name(), host().calls().size(), world().quit_requested());
        for (const WidgetInfo& widget : visible_widgets()) state += widget.name + widget.text;
        return state;
    }

    static bool starts_a_level(const Object& widget) {
        const std::string& method = widget.get<Button>()->on_click.at(0).method;
        return method.starts_with("切换关卡") || method == "RandomLevel" || method == "随机盒子";
    }

    static Calls buttons_within_reach() {
        Calls names;
        for (const WidgetInfo& widget : visible_widgets()) {
            // A widget counts only if a tap at its centre would hit it, so buttons covered by a
            // panel are passed over.
            if (!widget.enabled || widget_at(widget.rect.centre()) != widget.object) continue;
            // Tapping one of these would build a whole level.
            if (!starts_a_level(*widget.object)) names.push_back(widget.name);
        }
        return names;
    }
};

TEST_F(MainMenu, FollowsTheLoadingSceneAndAsksForConsentUntilItIsGiven) {
    start({});
    run(0.4f);
    EXPECT_EQ(world().scene_name(), "场景_加载");
    run(0.2f);
    tap("不同意");
    EXPECT_EQ(settings().get_int("YinSi"), 0);

    // A refusal is stored as 0, so the question comes back with the next menu. After consent it
    // does not.
    load("场景_主界面");
    tap("同意");
    load("场景_主界面");
    EXPECT_FALSE(visible("同意"));
}

TEST_F(MainMenu, TheRegionAnswerChoosesBetweenGiftBoxAndInterstitial) {
    tap("经典挑战");
    collect_gift();
    EXPECT_EQ(host().calls(), (Calls{"ShieldInit", "BoosterGameVideo"}));

    start({.region = "0"});
    reach_menu();
    tap("沙盒");
    EXPECT_FALSE(visible("礼盒"));
    tap("沙盒_后院");
    EXPECT_EQ(world().scene_name(), "场景_沙盒_后院");
    EXPECT_EQ(host().calls(), (Calls{"ShieldInit", "ChaPing", "ChaPing"}));
}

TEST_F(MainMenu, CallbacksFindTheirReceiverAmongTwoObjectsOfOneName) {
    tap("更多游戏");
    // With two objects of this name, delivery cannot simply go to the first match; it has to reach
    // the one that takes the call.
    ASSERT_EQ(count("AndroidObj"), 2);
    from_host("AndroidObj", "ShiledCallBack", "2");
    EXPECT_TRUE(ADController::bridge().ShieldAddress);

    expect_errors(3);
    for (const char* number : {"1", "7", "one"}) from_host("AndroidObj", "AdSuccessCallBack", number);

    ADController::bridge().Quit();
    run_frames();
    EXPECT_TRUE(world().quit_requested());
}

TEST_F(MainMenu, NoticesShowOverAnySceneAndThenGo) {
    tap("联系客服");
    load("场景_测试关卡选择");
    EXPECT_TRUE(visible("notice"));
    run(7);
    EXPECT_FALSE(visible("notice"));
}

TEST_F(MainMenu, ATapPutsANoticeAwayAndBringsTheNext) {
    const auto shown_notes = [] {
        std::string texts;
        for (const WidgetInfo& widget : visible_widgets()) {
            if (widget.name == "notice") texts += widget.text;
        }
        return texts;
    };
    notices().post("一");
    notices().post("二");
    run_frames();
    EXPECT_EQ(shown_notes(), "一");
    const std::string scene{world().scene_name()};
    tap("notice");
    run_frames();
    EXPECT_EQ(shown_notes(), "二");
    // The tap must stop at the notice and not reach a menu button beneath it.
    EXPECT_EQ(world().scene_name(), scene);
    run(7);  // The first note's time runs out after it has gone.
    EXPECT_EQ(shown_notes(), "");
}

TEST_F(MainMenu, ThePurseStepsAsideForTheShopAndTheCatalogue) {
    for (const auto& [open, close] : {std::pair{"商店", "关闭商店"}, {"图鉴", "关闭图鉴"}}) {
        SCOPED_TRACE(open);
        tap(open);
        EXPECT_FALSE(visible("coins"));
        tap(close);
        EXPECT_TRUE(visible("coins"));
    }
}

TEST_F(MainMenu, EveryLevelHasAButtonAndCanBeDrawnAtRandom) {
    // An old choice is planted here to see that opening the level list clears it.
    settings().set_string("关卡", "庭院危机");
    tap("开始冒险");
    EXPECT_FALSE(settings().find("关卡"));

    std::set<std::string, std::less<>> drawn;
    // Each level has to turn up at least once in these random draws, so a much longer list of
    // levels would need more of them.
    for (int i = 0; i < 400; ++i) drawn.insert(level_of(*world().find("随机关卡")->get<Button>()));
    EXPECT_EQ(drawn.size(), names_of(LevelName{}).size());
    for (const std::string_view level : names_of(LevelName{})) {
        EXPECT_TRUE(drawn.contains(level));
        ASSERT_TRUE(visible(level));
        EXPECT_EQ(level_of(*world().find(level)->get<Button>()), level);
    }
}

TEST_F(MainMenu, AnEndlessRunResumesAtTheStageOfItsSavedWave) {
    EXPECT_FALSE(menu().无尽_UI_继续游戏->interactable);
    // Most late waves come in pairs around a change of stage: 38 and 39, 58 and 59, 88 and 89, 98
    // and 99. Between them the stage goes back and forth between 六阶段3 and 六阶段4.
    const std::pair<int, std::string> cases[] = {
        {0, "一阶段1"},  {2, "二阶段1"},  {13, "五阶段3"}, {23, "六阶段2"}, {24, "六阶段3"},
        {38, "六阶段3"}, {39, "六阶段4"}, {58, "六阶段4"}, {59, "六阶段3"}, {88, "六阶段3"},
        {89, "六阶段4"}, {98, "六阶段4"}, {99, "六阶段3"}};
    for (const auto& [wave, stage] : cases) {
        settings().set_int("无尽_存档波数", wave);
        EXPECT_EQ(level_of(*menu().无尽_UI_继续游戏), "无尽_" + stage) << wave;
    }
}

TEST_F(MainMenu, SlowEveryOtherButtonWithinReachDoesSomething) {
    const std::vector<Calls> routes{{},       {"经典挑战"},         {"无尽模式"}, {"沙盒"},
                                    {"商店"}, {"图鉴", "僵尸图鉴"}, {"开始冒险"}};
    for (const Calls& route : routes) {
        // A fresh start undoes whatever the previous button did. Region 0 keeps the gift box from
        // opening over the panels.
        const auto arrive = [&] {
            start({.region = "0"});
            reach_menu();
            for (const std::string& step : route) tap(step);
        };
        arrive();
        // The names are collected once, on the first arrival, so the route has to lead to the same
        // screen on each later one.
        for (const std::string& name : buttons_within_reach()) {
            // The button that opened this panel may still be in reach, and tapping it again need
            // not change anything.
            if (!route.empty() && name == route.back()) continue;
            SCOPED_TRACE(name);
            arrive();
            const std::string before = outward_state();
            tap(name);
            EXPECT_NE(outward_state(), before);
        }
    }
}

}  // namespace
}  // namespace hedgerow

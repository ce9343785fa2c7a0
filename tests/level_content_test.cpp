/*
 * Checks that the levels have the wave data and the preview they need. The fixture gathers levels
 * by pressing the menus' own buttons, then adds one level by hand and the endless stages, each as
 * a stored name plus a scene. The tests open those levels, or look up their templates by name, and
 * compare the spawner's three routes with its wave count, its last wave and the previewed figures.
 * Settings carry the choice: a button writes "关卡" and the test reads it back, or the test writes
 * it before loading a scene.
 */
#include <fmt/core.h>

#include <set>

#include "battlefield/cards_and_grid.h"
#include "battlefield/endless.h"
#include "battlefield/level_ui.h"
#include "battlefield/spawner.h"
#include "battlefield/unit_record.h"
#include "frontend/level_name.h"
#include "frontend/main_menu.h"
#include "platform/animation/armature.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"
#include "platform/ui/widgets.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

using Names = std::set<std::string, std::less<>>;

/// A level as the menus start it: its name under "关卡" and the scene of its map.
struct Level {
    std::string name;
    std::string scene;
    bool endless = false;
};

constexpr std::string_view endless_scene = "场景_无尽_前院白天";

/// Kinds that the zombie preview never shows, though their waves bring them.
const Names unshown_in_preview = {"普通小鬼", "深海巨尸"};

/// One of a spawner's three routes: its slots, its spawn points and how content names its fields.
struct Route {
    std::span<const Data_刷怪器::Slot> slots;
    const Data_刷怪器::Points& points;
    std::string_view prefix;
};

// The spans and references point into the spawner, so the result may be used only while that
// spawner lives. The prefix serves failure messages: the second slot of the second route is
// reported as 二路敌人2.
std::array<Route, 3> routes_of(const Data_刷怪器& waves) {
    return {{{waves.first_route, waves.出怪点配置, ""},
             {waves.second_route, waves.二路出怪点配置, "二路"},
             {waves.third_route, waves.三路出怪点配置, "三路"}}};
}

// Empty counts and counts of all zeros both give false, while {0, 0, 3} gives true.
bool brings_any(const Data_刷怪器::Slot& slot) {
    return std::ranges::any_of(slot.counts, [](int n) { return n > 0; });
}

class LevelContent : public GameTest {
protected:
    /// What the level buttons of every scene store under "关卡", and the scene that each opens.
    std::vector<Level> level_buttons() {
        // Pressing a button leaves the menu, so the work takes two passes: the first copies each
        // binding together with its menu, the second loads that menu afresh for every press.
        // Pressing while still walking the live objects would pull the scene away from under the
        // loop.
        std::vector<std::pair<std::string, Binding>> buttons;
        for (const std::string_view menu : {"场景_主界面", "场景_测试关卡选择"}) {
            load(menu);
            for (const auto& object : world().objects()) {
                const Button* button = object->get<Button>();
                if (!button) continue;
                for (const Binding& binding : button->on_click) {
                    if (binding.method.starts_with("切换关卡_")) buttons.emplace_back(menu, binding);
                }
            }
        }
        std::vector<Level> levels;
        for (const auto& [menu, binding] : buttons) {
            load(menu);
            const Binding& same = find_again(binding);
            same();
            run_frames();
            levels.push_back({settings().get_string("关卡"), std::string(world().scene_name())});
        }
        return levels;
    }

    /// Every stage that an endless run can be given, by the run itself or when it is resumed from the menu.
    Names endless_stages() {
        // Both sources are asked for each wave from 0 to 120 and the set folds repeats together,
        // so a stage that just one of them yields is still kept.
        Names stages;
        load("场景_主界面");
        auto& menu = *world().find("Data_主界面UI")->get<Data_主界面UI>();
        for (int wave = 0; wave <= 120; ++wave) {
            stages.insert(endless_stage(wave));
            settings().set_int("无尽_存档波数", wave);
            menu.无尽继续游戏();
            stages.insert(settings().get_string("关卡"));
        }
        return stages;
    }

    std::vector<Level> every_level() {
        std::vector<Level> levels = level_buttons();
        levels.push_back({"随机盒子", "场景_挑战_随机盒子"});
        for (const std::string& stage : endless_stages())
            levels.push_back({stage, std::string(endless_scene), true});
        return levels;
    }

    /// Plays a level's start-up as its scene does, with nothing of an endless run stored.
    void open(const Level& level) {
        // Both settings must be written before the load, because the scene's start-up depends on
        // them. A wave number left from an earlier run could otherwise affect the next level.
        settings().erase("无尽_当前波数");
        settings().set_string("关卡", level.name);
        load(level.scene);
    }

    static Names preview_figures() {
        Names shown;
        // The figures hang below the preview's first child, so that child must exist. Objects
        // without an Armature are passed over, and a figure shown twice counts once.
        for (const Object* figure : level_ui().UI_僵尸预览->children().front()->children()) {
            if (const Armature* armature = figure->get<Armature>()) shown.insert(armature->name);
        }
        return shown;
    }

private:
    /// The same binding in the freshly loaded menu.
    static const Binding& find_again(const Binding& wanted) {
        // Method and argument together identify a binding; if several buttons share both, the
        // first one found is returned. The reference belongs to the loaded menu and must not be
        // kept past the next load.
        for (const auto& object : world().objects()) {
            const Button* button = object->get<Button>();
            if (!button) continue;
            for (const Binding& binding : button->on_click) {
                if (binding.method == wanted.method && binding.argument == wanted.argument) return binding;
            }
        }
        throw std::runtime_error("the menu lost its button " + wanted.method + "(" + wanted.argument + ")");
    }
};

// Joins the names from the played levels with those listed for LevelName, then looks for two
// templates per name, built from a prefix and the stored name. The spot checks and the count of 17
// catch a collection that came back short, which the final loop alone would let pass.
TEST_F(LevelContent, EveryNameThatCanBeStoredHasItsPreviewAndItsWaves) {
    Names names;
    for (const Level& level : every_level()) names.insert(level.name);
    for (const std::string_view level : names_of(LevelName{})) names.insert(std::string(level));
    EXPECT_TRUE(names.contains("本末倒置"));
    for (const char* challenge : {"黄金时间", "病毒性扩散", "蘑菇派对"})
        EXPECT_TRUE(names.contains(challenge));
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("无尽_"); }),
              17);
    for (const std::string& name : names) {
        EXPECT_TRUE(world().find_template("僵尸预览_" + name)) << name;
        EXPECT_TRUE(world().find_template("刷怪器_" + name)) << name;
    }
}

TEST_F(LevelContent, EveryLevelsWavesKeepToTheRulesOfItsMap) {
    for (const Level& level : every_level()) {
        SCOPED_TRACE(level.name + " on " + level.scene);
        open(level);
        const Data_刷怪器& waves = *level_ui().UI_刷怪器;
        const int count = waves.最大波数;
        // A failed ASSERT ends the whole test, not just this level. Two waves are the least that
        // works, because an endless stage is checked at index count - 2.
        ASSERT_GE(count, 2);
        EXPECT_EQ(std::ssize(waves.一大波攻势), count);
        ASSERT_EQ(std::ssize(waves.最后一波), count);
        // Pauses lie between waves, so five waves need at least four of them; more are accepted.
        EXPECT_GE(std::ssize(waves.每波时间), count - 1);
        EXPECT_TRUE(std::ranges::all_of(waves.每波时间, [](float pause) { return pause > 0; }));
        EXPECT_FALSE(waves.音效_开始进攻.empty() || waves.音效_一大波.empty() ||
                     waves.音效_准备放置植物.empty());

        // An endless stage is won where its last wave would begin, so the one before is announced as the
        // last.
        const int last = level.endless ? count - 1 : count;
        // With 10 waves an ordinary level must flag index 9 and an endless one index 8. The count
        // of one forbids a second flag elsewhere.
        EXPECT_EQ(std::ranges::count(waves.最后一波, true), 1);
        EXPECT_TRUE(waves.最后一波[last - 1]);
        EXPECT_TRUE(waves.一大波攻势[last - 1]);

        std::vector<int> brought(count, 0);
        Names kinds;
        for (const auto& [slots, points, prefix] : routes_of(waves)) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const auto& [kind, counts] = slots[i];
                SCOPED_TRACE(fmt::format("{}敌人{}", prefix, i + 1));
                if (!counts.empty()) {
                    EXPECT_EQ(std::ssize(counts), count);
                }
                // Slots that bring nothing are skipped before their kind is looked at, so they may
                // lack a unit or a spawn point.
                if (!brings_any(slots[i])) continue;
                const auto* record = kind ? kind->get<Data_单位主属性>() : nullptr;
                if (!record) {
                    ADD_FAILURE() << "brings zombies without a unit";
                    continue;
                }
                EXPECT_EQ(record->判断_阵营, 2);
                EXPECT_FALSE(points.empty()) << "the map has no such route";
                kinds.insert(record->标签);
                // The smaller bound keeps the index inside both vectors, since a wrong length is
                // reported above without stopping the test.
                for (int wave = 0; wave < std::min<int>(count, std::ssize(counts)); ++wave)
                    brought[wave] += counts[wave];
            }
        }

        for (int wave = 1; wave <= last; ++wave) EXPECT_GT(brought[wave - 1], 0) << "wave " << wave;
        if (level.endless) {
            EXPECT_EQ(brought.back(), 0) << "the wave where the stage is won never comes";
        }

        Names expected;
        // Both inputs must be sorted alike, which the two sets provide. The comparison that
        // follows is exact, so a surplus figure fails just as a missing one does.
        std::ranges::set_difference(kinds, unshown_in_preview, std::inserter(expected, expected.end()));
        EXPECT_EQ(preview_figures(), expected);
    }
}

// Reads the spawner templates directly instead of opening each level. Levels come from the menu
// buttons alone, so a kind that appears just in an endless stage does not satisfy the test.
TEST_F(LevelContent, EveryZombieThatWalksComesInSomeStoryOrChallengeLevel) {
    Names brought;
    for (const Level& level : level_buttons()) {
        const auto& waves = *world().template_named("刷怪器_" + level.name).get<Data_刷怪器>();
        for (const Route& route : routes_of(waves)) {
            for (const auto& slot : route.slots) {
                if (slot.kind && brings_any(slot)) brought.insert(slot.kind->get<Data_单位主属性>()->标签);
            }
        }
    }
    for (const Object* card : world().template_named("zombie_cards").root().children()) {
        const auto& unit = *card->get<Data_卡槽>()->资源_单位->get<Data_单位主属性>();
        if (unit.移动_移动速度 > 0) {
            EXPECT_TRUE(brought.contains(unit.标签)) << unit.标签;
        }
    }
}

}  // namespace
}  // namespace hedgerow

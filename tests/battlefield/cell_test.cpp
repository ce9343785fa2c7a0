/*
 * Taps a sandbox lawn cell with a card or the shovel in hand and checks what comes of it: whether
 * a plant appears, what it consumes or sets off, and which values it gets. The fixture's
 * constructor loads the scene and picks the pea shooter card, so a test only has to bend that
 * card's flags, the pattern its plants are made from, and the units already on the lawn. Those
 * units come from stand(), and the Hooks component on them records the calls that planting makes.
 * A refusal shows as an unchanged number of planted units.
 */
#include "battlefield/plant_hooks.h"
#include "platform/graphics/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/popup_controls.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

constexpr int land = 1;
constexpr int water = 3;

/// Counts what a cell asks of a unit.
struct Hooks final : Component, CoconutHolder, Godfather, ManyHeaded {
    // One counter serves all three hooks, so a test has to place units for which just one of them
    // is expected.
    int calls = 0;

    // Each explosion uses up one coconut, so the coconut test can check what is left as well as
    // the number of calls.
    void 椰子爆炸() override { --椰子, ++calls; }
    void Buff(Unit&) override { ++calls; }
    void 头改变() override { ++calls; }
};

/// The back yard's sandbox, with a card in hand whose kind and flags each test makes up.
class Cell : public LevelTest {
protected:
    Cell() { begin(); }

    // Tables call this again before each case to start from a fresh level. The card can be tapped
    // only once the scene is loaded, and card() is usable only after that tap.
    void begin() {
        start({});
        load("场景_沙盒_后院");
        tap("卡槽_豌豆射手");
        // Walkers do not survive in water, so without this flag the water cases could lose the new
        // plant for a reason that has nothing to do with the cell's rules.
        kind().特性_可下水 = true;
    }

    // The selection is dereferenced unchecked, so a card must be in hand.
    static Data_卡槽& card() { return *level_ui().全局_当前选择卡槽; }
    // This is the pattern and not a unit on the lawn: changes made through it show in plants made
    // afterwards, so they have to come before the tap.
    static Unit& kind() { return pattern<Unit>("Obj_豌豆射手"); }
    static int planted() { return count("Obj_豌豆射手"); }
    // Relies on all() listing units in the order they were created, and needs at least one unit to
    // exist.
    static Unit& newest() { return *all<Unit>().back(); }

    /// A unit that does nothing of its own.
    static Handle<Unit> stand(const std::string& label, int row = land, int column = 5,
                              bool Unit::*placement = &Unit::种植判断_普通) {
        Object& object = world().create<Unit, BoxCollider, Hooks>(label, std::string(unit_tag));
        object.layer = unlisted_layer;
        // The object stands 0.5 below the cell's centre and its collider is raised by the same
        // 0.5, so the one-by-one box ends up centred on the cell.
        object.set_position(cell_centre(row, column) - Vec2{0, 0.5f});
        object.get<BoxCollider>()->reshape({1, 1}, {0, 0.5f});
        const Handle unit = object.get<Unit>();
        unit->标签 = label;
        unit->生命值_当前值 = 100;
        // The cell counts as taken by default; the passer-by case clears this flag again and the
        // cell becomes free.
        unit->判断_占据格子 = true;
        (*unit).*placement = true;
        return unit;
    }

    static Unit& raft() {
        Unit& unit = *stand("筏", water, 5, &Unit::种植判断_底座);
        // The raft has to bear the water itself as well as carry a plant over it, hence both
        // flags.
        unit.底座_水承载 = unit.特性_可下水 = true;
        return unit;
    }

    // The label goes on the pattern because it decides which base the cell asks for, while the
    // green and purple flags belong to the card.
    static void make_upgrade(const std::string& label) {
        kind().标签 = label;
        card().绿卡 = false;
        card().紫卡 = true;
    }

    static void make_bean(bool Data_卡槽::*placement) {
        // Both ordinary ways of planting are switched off first, so the bean can be accepted only
        // through the flag under test.
        card().种植_普通 = card().种植_地面单位 = false;
        card().*placement = true;
    }

    /// Lets the rows list what has been placed, then taps the middle column.
    bool plants_in(int row) {
        run_frames();
        // Units from stand() are created under their own labels and stay out of this count, so an
        // upgrade that consumes one of them still shows as a gain.
        const int before = planted();
        tap(row, 5);
        return planted() > before;
    }
};

// Taps land in column 5 of row 1 or 3. For the guard, a king at row 2, column 6 is one step away
// in both directions and is near enough; a king at row 1, column 7 is two columns off and is not.
TEST_F(Cell, PlantingRules) {
    const struct {
        std::string_view name;
        int row;
        bool allowed;
        std::function<void()> arrange;
    } cases[] = {
        {"bare land", land, true, [] {}},
        {"taken", land, false, [] { stand("花"); }},
        {"under a passer-by", land, true, [] { stand("花")->判断_占据格子 = false; }},
        {"inside a shell", land, true, [] { stand("壳", land, 5, &Unit::种植判断_外壳); }},
        {"neither green nor purple", land, false, [] { card().绿卡 = false; }},
        {"bare water", water, false, [] {}},
        {"water plant", water, true, [] { card().种植_水中单位 = true; }},
        {"air plant", water, true, [] { card().种植_空中单位 = true; }},
        {"on a raft", water, true, [] { raft(); }},
        {"on a flying raft", water, false, [] { raft().判断_碰撞类型 = 单位_碰撞类型::飞行; }},
        {"kind that shuns rafts", water, false, [] { raft(), kind().种植判断_不能种植在水承载 = true; }},
        {"coffee for the wakeful", land, false, [] { make_bean(&Data_卡槽::种植_咖啡豆), stand("菇"); }},
        {"coffee for a sleeper", land, true,
         [] { make_bean(&Data_卡槽::种植_咖啡豆), stand("菇")->状态机_状态 = "sj"; }},
        {"cosmic bean, no use", land, false, [] { make_bean(&Data_卡槽::种植_宇宙豆), stand("花"); }},
        {"cosmic bean", land, true,
         [] { make_bean(&Data_卡槽::种植_宇宙豆), stand("花")->宇宙能量_上限值 = 1; }},
        {"guard by the king", land, true, [] { kind().标签 = "侍卫菇", stand("国王菇", 2, 6); }},
        {"guard too far off", land, false, [] { kind().标签 = "侍卫菇", stand("国王菇", 1, 7); }},
    };
    for (const auto& rule : cases) {
        SCOPED_TRACE(rule.name);
        begin();
        // Must follow begin(), because the cases write to the card in hand and place units in the
        // level just loaded.
        rule.arrange();
        EXPECT_EQ(plants_in(rule.row), rule.allowed);
    }
}

// The same unit is tried twice: under a foreign label it blocks the upgrade, and once it is
// relabelled as the base it is consumed.
TEST_F(Cell, UpgradesConsumeOnlyTheirBase) {
    const std::pair<std::string, std::string> cases[] = {
        {"荆棘魔地刺", "荆棘地刺"}, {"荆棘钢地刺", "荆棘地刺"},   {"荆棘刺王蓟", "荆棘射手"},
        {"机枪豌豆", "双重豌豆"},   {"忧郁菇", "大喷菇"},         {"双子向日葵", "向日葵"},
        {"冰西瓜投手", "西瓜投手"}, {"恶魔西瓜投手", "西瓜投手"}, {"燃爆机关豌豆", "燃爆豌豆"},
        {"狙击豌豆", "任何豌豆"},
    };
    for (const auto& [upgrade, base] : cases) {
        SCOPED_TRACE(upgrade);
        begin();
        make_upgrade(upgrade);
        const Handle<Unit> unit = stand("别的");
        EXPECT_FALSE(plants_in(land));
        unit->标签 = base;
        unit->种族_豌豆 = unit->特性_使用咖啡豆 = true;
        // Asserted, since after a refusal newest() would return the base instead of the upgrade.
        ASSERT_TRUE(plants_in(land));
        EXPECT_FALSE(unit);
        // The base's coffee flag was set for every pair, but just this one upgrade takes it over.
        EXPECT_EQ(newest().特性_使用咖啡豆, upgrade == "忧郁菇");
    }
}

// The tapped cell is in row 1, so it has five neighbours. Four of the first five units stand on
// them; the one at row 1, column 7 is two columns away and does not count. The unit at row 2,
// column 5 then makes the fifth.
TEST_F(Cell, ShiningRootNeedsFiveMagicUnitsAround) {
    make_upgrade("魔法闪耀根");
    for (const auto& [row, column] : {std::pair{1, 4}, {1, 6}, {2, 4}, {2, 6}, {1, 7}}) {
        stand("魔", row, column)->种族_魔法 = true;
    }
    EXPECT_FALSE(plants_in(land));
    stand("魔", 2, 5)->种族_魔法 = true;
    EXPECT_TRUE(plants_in(land));
}

// The first tap turns the grass's 2 heads into 3 and plants nothing. With stacking switched on,
// the full grass no longer stands in the way; with it off again the tap is refused and the heads
// stay at 3.
TEST_F(Cell, HeadsAreAddedUpToThreeAndStackingStillPlantsAfterwards) {
    kind().标签 = "蛇草";
    const Handle<Unit> grass = stand("蛇草");
    grass->状态_蛇草头 = 2;
    EXPECT_FALSE(plants_in(land));
    EXPECT_EQ(grass->状态_蛇草头, 3);
    EXPECT_EQ(only<Hooks>().calls, 1);
    tap("植物叠加");
    EXPECT_TRUE(plants_in(land));
    tap("植物叠加");
    EXPECT_FALSE(plants_in(land));
    EXPECT_EQ(grass->状态_蛇草头, 3);
}

TEST_F(Cell, FeedingACoconutTreeSetsOffWhatItHeld) {
    kind().种族_燃爆 = true;
    stand("燃爆椰子树");
    // The first feeding leaves one coconut and no explosion. The second adds one and explodes one,
    // so the count is 1 again.
    for (const int explosions : {0, 1}) {
        EXPECT_FALSE(plants_in(land));
        EXPECT_EQ(only<Hooks>().calls, explosions);
        EXPECT_EQ(only<Hooks>().椰子, 1);
    }
}

TEST_F(Cell, OnlyTheFirstGodfatherInReachBlessesAPea) {
    kind().种族_豌豆 = true;
    stand("豌豆教父", 1, 7);
    stand("豌豆教父", 2, 5);
    stand("豌豆教父", 1, 6);
    ASSERT_TRUE(plants_in(land));
    std::vector<int> blessings;
    // all() gives the godfathers in creation order, so {0, 0, 1} means that the one placed last,
    // one column away in the tapped row, was called and the two placed before it were not.
    for (const Hooks* godfather : all<Hooks>()) blessings.push_back(godfather->calls);
    EXPECT_EQ(blessings, (std::vector{0, 0, 1}));
}

TEST_F(Cell, AnimalEatsTheTribute) {
    kind().种族_动物 = true;
    level_ui().沙盒数据栏_生命值->text = "100";
    const Handle<Unit> tribute = stand("贪食茄贡品");
    ASSERT_TRUE(plants_in(land));
    EXPECT_FALSE(tribute);
    // The sandbox field gives the plant 100 health, and the meal raises both maximum and current
    // health by 500.
    EXPECT_EQ(newest().生命值_上限值, 600);
    EXPECT_EQ(newest().生命值_当前值, 600);
}

// The upper half takes the plant and the lower half the shell, leaving the base. If the tapped
// half has nothing of its kind, the other occupant goes together with the base. The unit flagged
// as not removable stays in every case.
TEST_F(Cell, ShovelTakesPlantOrShellByTheHalfTapped) {
    const struct {
        float height;
        bool with_plant, with_shell;
        std::string_view left;
    } cases[] = {
        {0.6f, true, true, "座钉壳"},
        {-0.6f, true, true, "座钉花"},
        {-0.6f, true, false, "钉"},
        {0.6f, false, true, "钉"},
    };
    for (const auto& dig : cases) {
        begin();
        tap("铲子");
        stand("座", land, 5, &Unit::种植判断_底座);
        stand("钉")->特性_不能被铲掉 = true;
        if (dig.with_plant) stand("花");
        if (dig.with_shell) stand("壳", land, 5, &Unit::种植判断_外壳);
        tap_at(Camera::world_to_screen()(cell_centre(land, 5) + Vec2{0, dig.height}));
        std::string left;
        // A unit already marked 铲除 may still be listed, so it is left out here as if it were gone.
        for (const Unit* unit : all<Unit>()) left += unit->铲除 ? "" : unit->标签;
        EXPECT_EQ(left, dig.left);
    }
}

TEST_F(Cell, SandboxKeepsTheLastGoodNumber) {
    Mannger_UI管理器& ui = level_ui();
    ui.沙盒数据栏_生命值->text = "77.5";
    ui.沙盒数据栏_尺寸->text = "150";
    run_frames();
    // The last entry does not fit in a float, and "nan" and "inf" are words that common number
    // parsers accept, so a successful parse alone is not enough. A frame runs after each entry so
    // that it is really read.
    for (const char* nonsense : {"1.2.3", "-", "nan", "inf", "1e99"}) {
        ui.沙盒数据栏_生命值->text = nonsense;
        run_frames();
    }
    for (const char* no_size : {"0", "-50"}) {
        ui.沙盒数据栏_尺寸->text = no_size;
        run_frames();
    }
    ASSERT_TRUE(plants_in(land));
    EXPECT_EQ(newest().生命值_当前值, 77.5f);
    // The size field is a percentage: 150 becomes a factor of 1.5, and neither 0 nor -50 replaces
    // it.
    EXPECT_EQ(newest().属性修正_尺寸, 1.5f);
    EXPECT_EQ(ui.资源_阳光, 9975);
}

TEST_F(Cell, SandboxWalkerTooFastForAnyBorderStillLeavesTheWorld) {
    tap("僵尸卡片");
    tap("卡槽_普通僵尸");
    // Just below the largest float, so the number is finite and accepted, yet a single step
    // carries the walker past any border without touching it.
    level_ui().沙盒数据栏_移动速度->text = "3e38";
    run_frames();
    tap(land, 5);
    const Handle<Unit> racer = &newest();
    // The streamed message is evaluated only on failure, when the racer still exists and can be
    // asked for its position.
    EXPECT_TRUE(run_until([&] { return !racer; }, 5)) << "at " << racer->x();
}

TEST_F(Cell, SandboxDrawersChooseTheSideAndMarkTheirTab) {
    const auto open_tab = [] {
        // Yields an empty string when neither mark exists, which fails the comparison instead of
        // passing for a side.
        return world().find("plant_tab_mark") ? "植物" : world().find("zombie_tab_mark") ? "僵尸" : "";
    };
    EXPECT_STREQ(open_tab(), "植物");
    tap("僵尸卡片");
    EXPECT_STREQ(open_tab(), "僵尸");
    tap("卡槽_普通僵尸");
    tap(land, 5);
    EXPECT_EQ(newest().判断_阵营, 2);
    EXPECT_EQ(newest().判断_前进方向, -1);
    tap("植物卡片");
    EXPECT_STREQ(open_tab(), "植物");
    tap("卡槽_豌豆射手");
    ASSERT_TRUE(plants_in(land));
    EXPECT_EQ(newest().判断_阵营, 1);
    EXPECT_EQ(newest().判断_前进方向, 1);
}

TEST_F(Cell, PlantsFaceLeftOnTheReversedMap) {
    begin_quiet_battle("场景_关卡_郊外黑夜本末倒置");
    // A real battle charges for plants, so ample sun and a zero cooldown rule out both as reasons
    // for a refusal.
    level_ui().资源_阳光 = 1000;
    slot(1).冷却_上限值 = 0;
    tap("卡槽1");
    ASSERT_TRUE(plants_in(land));
    EXPECT_EQ(newest().判断_前进方向, -1);
}

}  // namespace
}  // namespace hedgerow

/*
 * Sends lines of text to the playtest command interpreter and compares its replies, nearly always
 * character by character. The fixture writes a small set of scene templates into a temporary
 * folder, builds a library from it and a driver from that library; `ask` then passes one line to
 * `answer` on that driver. What a command did is seen through a second command, or directly in the
 * scene through the static lookups of `Driver`. The scene's root carries a `Scratchpad`, whose
 * `words` tell which button received a tap.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/audio/clip.h"
#include "playtest/commands.h"
#include "support/temporary_folder.h"

namespace hedgerow {
namespace {

/// Has a field of each sort, and notes the button that was tapped last.
struct Scratchpad final : Component {
    float number = 0;
    bool flag = false;
    std::string words = "old";
    Vec2 point;
    std::vector<int> counts;
    Handle<Object> other;
    // JSON has no number for infinity, so the answer to `get` is expected to spell this one as the
    // text "inf".
    float endless = INFINITY;

    void note(const std::string& text) { words = text; }
    void vanish() { object().destroy(); }

    // The order matters to a test: a bare `get 1` must end with `other` and `endless`, the last
    // two named here.
    FIELDS(Component, number, flag, words, point, counts, other, endless)
    METHODS(Component, note, vanish)
};
REGISTER_COMPONENT(Scratchpad);

// The scene's root is object 1.
constexpr const char* templates = R"yaml(
name: 场景_加载
Mannger_游戏管理器: {}
Scratchpad: {}
children:
  top left: {tag: 地图格子, at: [-2, 4], size: [2, 2], Button: {on_click: [场景_加载.note(top left)]}}
  low right: {tag: 地图格子, at: [3, 1.5], size: [2, 2], Button: {on_click: [场景_加载.note(low right)]}}
  under: {children: {twin: {at: [9, 0], size: [2, 2], Button: {on_click: [场景_加载.note(covered)]}}}}
  lid: {at: [9, 0], size: [3, 3], Button: {on_click: [场景_加载.note(lid)]}}
  twin: {at: [-9, 0], size: [2, 2], Button: {on_click: [场景_加载.note(free)]}}
  hidden: {shown: false, size: [2, 2], Button: {}}
---
name: unit
Data_单位主属性: {判断_阵营: 1}
)yaml";

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() {
        content.write("test.yaml", templates);
        driver.emplace(library.emplace(content.path()));
    }

    std::string ask(const std::string& line) { return answer(*driver, line); }

    // The folder is declared first and the driver last, so on destruction the driver goes before
    // the library it was built from, and the files go after both.
    TemporaryFolder content;
    std::optional<Library> library;
    Speaker silence;
    std::optional<Driver> driver;
};

TEST_F(PlaytestTest, WhatIsSetIsReadBack) {
    // Each row holds a field, the spelling given to `set`, and the spelling `get` must return. A
    // bare null is the text "null" for a string field but an empty reference for a handle.
    const std::string cases[][3] = {
        {"number", "0.1", "0.1"},
        {"number", "+3", "3.0"},
        {"flag", "1", "true"},
        {"flag", "false", "false"},
        {"words", "", R"("")"},
        {"words", "null", R"("null")"},
        {"words", R"("a \"b\" 葱")", R"("a \"b\" 葱")"},
        {"point", "[1, -2.5]", "[1.0,-2.5]"},
        {"point", "3,4", "[3.0,4.0]"},
        {"counts", "[1, 2]", "[1,2]"},
        {"counts", "[]", "[]"},
        {"other", "2", "2"},
        {"other", "null", "null"},
    };
    for (const auto& [field, written, shown] : cases) {
        // The extra `y=2` shows where a value ends: `point=[1, -2.5] y=2` must split after the
        // bracket and not at the space inside it, and `words= y=2` must store an empty text.
        EXPECT_EQ(ask(fmt::format("set 1 {}={} y=2", field, written)), "{}");
        EXPECT_EQ(ask("get 1 " + field),
                  fmt::format(R"({{"exists":true,"x":0.0,"y":2.0,"{}":{}}})", field, shown));
    }
    // The rows above share one scene, so `other` is null here because the last of them wrote null
    // over the 2.
    EXPECT_TRUE(ask("get 1").ends_with(R"("other":null,"endless":"inf"})"));

    EXPECT_EQ(ask("find Scratchpad"), R"({"ids":[1]})");
    ask("host 场景_加载 vanish");
    ask("run 0.001");
    EXPECT_EQ(ask("get 1 number"), R"({"exists":false})");
}

TEST_F(PlaytestTest, AStoredValueHasTheTypeOfItsSpelling) {
    EXPECT_EQ(ask("store key"), R"({"value":null})");
    const std::string cases[][2] = {
        {"1", "1"}, {"1.0", "1.0"}, {R"("1")", R"("1")"}, {"1 a", R"("1 a")"}, {R"("")", R"("")"}};
    for (const auto& [written, shown] : cases) {
        // The carriage return stands for a line that ends in CR LF; it must not become part of the
        // stored value.
        EXPECT_EQ(ask("store key " + written + "\r"), R"({"value":)" + shown + "}");
    }
}

TEST_F(PlaytestTest, AFailedCommandChangesNothing) {
    // Three answers joined together: the root's fields, the ids of all units, and the reply to a
    // run of no length. A unit left behind by a failed `place` would show up in the second.
    const auto state = [this] { return ask("get 1") + ask("find Data_单位主属性") + ask("run 0"); };
    const std::string before = state();
    // Several of these lines start out valid. `number=5` comes before the bad `flag=maybe`, for
    // instance, so a command that applied its assignments one by one would leave 5 behind.
    for (const char* line : {"",
                             "nonsense",
                             "\xff\"",
                             "run",
                             "run -1",
                             "run nan",
                             "run 1e38",
                             "run 1 2",
                             "load unit",
                             "tap hidden",
                             "tap missing",
                             "tap 3 1",
                             "tap 0 0",
                             "find Missing",
                             "get one",
                             "get 1 missing",
                             "set 1 number=5 flag=maybe",
                             "set 1 x=5 missing=1",
                             "set 1 words=new other=999",
                             "set 1 counts=[1, {",
                             "set 999 x=1",
                             "place unit 1 1 判断_阵营=2 missing=1",
                             "place unit 1 9",
                             "place 场景_加载 1 1",
                             "hit 1 5 钝伤 物理 直线弹药",
                             "status 1 冰冻 1",
                             "host 场景_加载"}) {
        EXPECT_TRUE(ask(line).starts_with(R"({"error":)")) << line;
        EXPECT_EQ(state(), before) << line;
    }
}

TEST_F(PlaytestTest, APlacedUnitStandsAndFacesAsItsFinalSideDoes) {
    // The arguments are row, then column. Column 2 takes x = 3 from the cell "low right" and row 1
    // takes y = 4 from "top left"; side 1 stands 0.5 below that and side 2 stands 0.8 below, hence
    // 3.5 and 3.2. A heading that is given outright outlasts the one that comes with the side.
    const std::string cases[][2] = {
        {"1 1", R"("x":-2.0,"y":3.5,"判断_前进方向":1.0})"},
        {"2 2 判断_阵营=2 dx=0.5", R"("x":3.5,"y":0.7,"判断_前进方向":-1.0})"},
        {"1 2 判断_前进方向=1 判断_阵营=2", R"("x":3.0,"y":3.2,"判断_前进方向":1.0})"},
    };
    for (const auto& [arguments, shown] : cases) {
        const std::string placed = ask("place unit " + arguments);
        const int id = Driver::find("Data_单位主属性").back()->id();
        EXPECT_EQ(placed, fmt::format(R"({{"id":{}}})", id));
        EXPECT_EQ(ask(fmt::format("get {} 判断_前进方向", id)), R"({"exists":true,)" + shown);
    }
}

TEST_F(PlaytestTest, AHitComesFromInFrontWhicheverWayTheUnitFaces) {
    for (const int facing : {1, -1}) {
        ask(fmt::format("place unit 1 1 判断_当前方向={} 生命值_当前值=100 属性修正_正面物理抗性=0.5",
                        facing));
        const Unit& unit = *Driver::find("Data_单位主属性").back()->get<Unit>();
        EXPECT_EQ(ask(fmt::format("hit {} 20 钝伤 物理 直线弹药", unit.object().id())), "{}");
        // The frontal resistance of 0.5 halves the 20 points, so 100 falls to 90 whichever way the
        // unit faces.
        EXPECT_EQ(unit.生命值_当前值, 90);
        EXPECT_EQ(ask(fmt::format("status {} 冰冻 2", unit.object().id())), "{}");
        EXPECT_EQ(unit.状态_冰冻, 2);
    }
}

TEST_F(PlaytestTest, ATapGoesThroughTheHitTestAndPrefersAnUncoveredNamesake) {
    // "2 2" names the cell in row 2 and column 2, which is "low right". Of the two twins, one lies
    // under the lid, so the tap must choose the other.
    const std::string cases[][2] = {{"2 2", "low right"}, {"top left", "top left"}, {"twin", "free"}};
    const Scratchpad& pad = *Driver::with_id(1)->get<Scratchpad>();
    for (const auto& [target, noted] : cases) {
        ask("tap " + target);
        EXPECT_EQ(pad.words, noted);
    }
    // This hides the free twin, the root's own child. The one left is covered, and a tap aimed at
    // it lands on the lid.
    Driver::with_id(1)->find("twin")->set_shown(false);
    ask("tap twin");
    EXPECT_EQ(pad.words, "lid");
}

}  // namespace
}  // namespace hedgerow

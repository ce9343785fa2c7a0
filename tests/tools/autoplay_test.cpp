#include "autoplay/autoplay.h"

#include "autoplay/levels.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

using autoplay::Level;
using autoplay::Outcome;
using autoplay::Result;
using autoplay::Style;

std::string_view name_of(Result result) {
    return names_of(result)[static_cast<int>(result)];
}

/// Every level that the menus offer, each played once by the reference player on a fresh profile.
class EveryLevel : public GameTest, public testing::WithParamInterface<Level> {};

TEST_P(EveryLevel, IsWonByTheReferencePlayer) {
    const Level& level = GetParam();
    settings().set_string("关卡", level.name);
    load(level.scene);
    const Outcome outcome = autoplay::play(*this);
    EXPECT_EQ(outcome.result, Result::won)
        << level.name << " was " << name_of(outcome.result) << " after " << outcome.seconds << " s";
    EXPECT_LE(outcome.taps, 2 * outcome.seconds + 30) << level.name;
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(autoplay::levels_on_offer(game_library())));

TEST(LevelsOnOffer, ComeFromTheMenusAndTheChallenges) {
    const std::vector<Level> levels = autoplay::levels_on_offer(game_library());
    const auto offered = [&](std::string_view name, std::string_view scene) {
        return std::ranges::any_of(levels,
                                   [&](const Level& l) { return l.name == name && l.scene == scene; });
    };
    EXPECT_TRUE(offered("庭院危机", "场景_关卡_前院白天"));
    EXPECT_TRUE(offered("随机盒子", "场景_挑战_随机盒子"));
    // Endless stages have waves but no button of their own.
    EXPECT_TRUE(std::ranges::none_of(levels, [](const Level& l) { return l.name.starts_with("无尽_"); }));
}

class Autoplay : public LevelTest {
protected:
    Outcome play_yard_crisis(Style style, float longest = autoplay::longest_battle) {
        settings().set_string("关卡", "庭院危机");
        load(front_yard);
        return autoplay::play(*this, style, longest);
    }
};

TEST_F(Autoplay, NaiveWinsTheFirstLevelAndIdleLosesIt) {
    EXPECT_EQ(play_yard_crisis(Style::naive).result, Result::won);
    const Outcome idle = play_yard_crisis(Style::idle);
    EXPECT_EQ(idle.result, Result::lost);
    EXPECT_GT(idle.seconds, 30);
    EXPECT_FALSE(
        std::ranges::any_of(all<Unit>(), [](const Unit* unit) { return unit->判断_阵营 == plant_side; }));
}

TEST_F(Autoplay, PassesOverLockedCardsAndStopsAtTheTimeOut) {
    pattern<Unit>("Obj_豌豆射手").未解锁 = true;
    const Outcome outcome = play_yard_crisis(Style::reference, 20);
    EXPECT_EQ(outcome.result, Result::timeout);
    EXPECT_NEAR(outcome.seconds, 20, 0.5f);
    EXPECT_TRUE(level_ui().开始战斗);
    for (const Handle<Data_卡槽>& slot : level_ui().UI_卡牌框集) {
        ASSERT_TRUE(slot->资源_单位);
        EXPECT_FALSE(slot->places("豌豆射手"));
    }
}

}  // namespace
}  // namespace hedgerow

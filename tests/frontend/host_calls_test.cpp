#include <stdexcept>

#include "battlefield/level_ui.h"
#include "frontend_test.h"

namespace hedgerow {
namespace {

/// A host that cannot be reached, whatever is asked of it.
class UnreachableHost final : public Host {
    void perform(std::string_view) override { throw std::runtime_error("the host activity is gone"); }
};

class HostCalls : public FrontendTest {
protected:
    /// The services, the shop's video, a level with its pause menu, and the level's end.
    void play_an_evening() {
        const Object& map = world().template_named("场景_关卡_前院白天").root();
        map.find("界面管理器")->get<Mannger_UI管理器>()->卡牌框数 = 1;
        for (const char* step : {"隐私政策", "联系客服", "更多游戏", "商店", "领取金币", "关闭商店",
                                 "开始冒险", "庭院危机", "暂停", "继续游戏", "卡槽_向日葵", "开始战斗"}) {
            tap(step);
        }
        const std::size_t before = host().calls().size();
        ASSERT_TRUE(
            run_until([&] { return host().calls().size() > before || gift().GiftPanel->shown(); }, 900));
        if (gift().GiftPanel->shown()) collect_gift();
    }
};

TEST_F(HostCalls, EachRegionAnswerGivesTheCallsOfItsRoute) {
    const Calls services{"ShieldInit", "YinSi", "KeFu", "MoreGame", "CoinGameVideo"};
    const struct {
        const char* region;
        Calls then;
    } cases[] = {
        // The level choice and the defeat open the gift box, which asks for its video at three quarters.
        {"1", {"ChaPing", "OnPanelCha", "BoosterGameVideo"}},
        {"0", {"ChaPing", "ChaPing", "OnPanelCha", "ChaPing"}},
    };
    for (const auto& [region, then] : cases) {
        SCOPED_TRACE(region);
        start({.region = region});
        reach_menu();
        play_an_evening();
        Calls expected = services;
        expected.insert(expected.end(), then.begin(), then.end());
        EXPECT_EQ(host().calls(), expected);
    }
}

TEST_F(HostCalls, AFailedCallIsALoggedErrorThatKeepsTheSceneChange) {
    const UnreachableHost unreachable;
    expect_errors(2);
    tap("开始冒险");
    tap("庭院危机");
    EXPECT_EQ(world().scene_name(), "场景_关卡_前院白天");
    tap("暂停");
    EXPECT_TRUE(visible("继续游戏"));
}

}  // namespace
}  // namespace hedgerow

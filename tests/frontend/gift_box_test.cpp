/*
 * Sets the gift box's bar by hand and taps around its thresholds, to check when it opens, what it
 * asks of the host, how it drains and what it pays.
 */
#include "frontend_test.h"

namespace hedgerow {
namespace {

class GiftBox : public FrontendTest {
protected:
    GiftBox() { tap("沙盒"); }

    void tap_with_bar_at(float value) {
        gift().progressBar->set_value(value);
        tap("礼盒");
    }
    static float bar() { return gift().progressBar->value; }
};

TEST_F(GiftBox, OpensOnTheTapAfterThreeQuartersAndPaysASecondLater) {
    // The tap at 0.74 still finds the bar below three quarters and only fills it further; the next
    // one opens the box.
    tap_with_bar_at(0.74f);
    EXPECT_FALSE(gift().isshowGift);
    tap("礼盒");
    EXPECT_EQ(host().calls().back(), "BoosterGameVideo");
    run(0.9f);
    EXPECT_EQ(coins(), 0);
    run(0.2f);
    EXPECT_GE(coins(), 50);
    EXPECT_LE(coins(), 119);
    EXPECT_EQ(shop().Coin_text->text, std::to_string(coins()));
}

TEST_F(GiftBox, WhenShieldedNeedsAFullBarAndAsksForNoVideo) {
    from_host("AndroidObj", "ShiledCallBack", "0");
    from_host("GiftManager", "InitGv", "1");
    tap_with_bar_at(0.96f);
    EXPECT_FALSE(gift().isshowGift);
    EXPECT_TRUE(gift().GvImage->shown());
    tap("礼盒");
    EXPECT_TRUE(gift().isshowGift);
    // The whole list is compared, so a request for a video would show up as an extra call.
    EXPECT_EQ(host().calls(), Calls{"ShieldInit"});
}

TEST_F(GiftBox, AnIdleBarDrainsAtOneRateUnlessItIsNearlyFull) {
    tap_with_bar_at(0.3f);
    tap("礼盒");
    const float filled = bar();
    run(2.1f);
    // The tolerance rules out an even drain of 0.1 a second, which would take 0.21 in this time.
    EXPECT_NEAR(bar(), filled - 0.2f, 0.001f);
    run(4);
    EXPECT_EQ(bar(), 0);

    gift().progressBar->set_value(0.85f);
    gift().CallBackReward();
    run(1);
    EXPECT_EQ(bar(), 0.85f);
}

TEST_F(GiftBox, PaysOutWithoutAShop) {
    shop().object().destroy();
    collect_gift();
    EXPECT_GE(coins(), 50);
    // The purse was empty before, so the balance equals the reward.
    EXPECT_EQ(gift().RewardCoin->children()[0]->get<Text>()->text, "+" + std::to_string(coins()));
}

}  // namespace
}  // namespace hedgerow

/*
 * Buys plants by taps and by direct calls, and checks the purse, the stored flag and the locks on
 * the cards, which a purchase changes together. Prices and coins are mostly set by hand so that
 * the sums are exact. The last test earns its coins in a level and restarts the game to see the
 * purchase kept.
 */
#include "battlefield/level_ui.h"
#include "frontend/unit_facts.h"
#include "frontend_test.h"

namespace hedgerow {
namespace {

class Shop : public FrontendTest {
protected:
    static Unit& first_plant() { return record_of(*shop().data_s[0]); }
    static std::string first(const std::string& widget) { return widget + "_" + first_plant().标签; }
    static int locks() { return count("HuanPi/Lock"); }
};

TEST_F(Shop, HasAPriceAndATextForEveryPlant) {
    EXPECT_EQ(shop().info.size(), shop().data_s.size());
    // Spare prices do no harm, but a plant without one would have its index run past the list.
    EXPECT_GE(shop().plantprice.size(), shop().data_s.size());
}

TEST_F(Shop, SellsOnlyToThoseWithEnoughCoins) {
    shop().plantprice[0] = 199;
    // With the 100 coins collected below this makes 198, one short of the price.
    settings().set_int("Coin", 98);
    tap("商店");
    tap("领取金币");
    run_frames();
    tap(first("购买"));
    EXPECT_EQ(coins(), 198);
    EXPECT_TRUE(first_plant().未解锁);
    EXPECT_TRUE(visible("no_coin"));
    run(2.1f);
    EXPECT_FALSE(visible("no_coin"));

    settings().set_int("Coin", 199);
    tap(first("购买"));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(settings().get_int("shop0"), 1);
    EXPECT_FALSE(visible(first("购买")));
}

TEST_F(Shop, AnIndexOutsideItsListsChangesNothing) {
    settings().set_int("Coin", 1000);
    // Two calls for each of the two indices, with one error apiece.
    expect_errors(4);
    for (const int index : {-1, 8}) {
        shop().LockPlant(index);
        shop().ShowInfoPanel(index);
    }
    EXPECT_EQ(coins(), 1000);
    EXPECT_FALSE(shop().InfoPanel->shown());
}

TEST_F(Shop, ALockedCardOpensItAndIsFreedAtOnceEvenWhereNoMenuCameFirst) {
    for (const char* scene : {"场景_关卡_前院白天", "场景_沙盒_前院"}) {
        start({});
        settings().set_string("关卡", "庭院危机");
        settings().set_int("Coin", 1000);
        load(scene);
        const int locked = locks();
        tap(first("卡槽"));
        tap(first("购买"));
        // Just the bought plant's lock may go, and without the scene being loaded again.
        EXPECT_EQ(locks(), locked - 1) << scene;
    }
}

TEST_F(Shop, SlowAnEveningByTapsAloneSurvivesARestart) {
    use_real_profile();
    const Object& map = world().template_named("场景_关卡_前院白天").root();
    // Set in the template before the level is built from it, so that the one card chosen below
    // fills the only slot.
    map.find("界面管理器")->get<Mannger_UI管理器>()->卡牌框数 = 1;
    reach_menu();
    for (const char* step : {"开始冒险", "庭院危机", "卡槽_向日葵", "开始战斗"}) tap(step);
    ASSERT_TRUE(run_until([] { return gift().GiftPanel->shown(); }, 900));
    collect_gift();
    const int reward = coins();
    // Equal to the 100 coins collected in the shop, so the purchase leaves exactly the gift's
    // reward to compare after the restart.
    shop().plantprice[0] = 100;
    for (const char* step : {"失败_主菜单", "商店", "领取金币"}) tap(step);
    tap(first("购买"));

    restart();
    reach_menu();
    EXPECT_FALSE(visible("consent_text"));
    EXPECT_EQ(coins(), reward);
    EXPECT_GE(reward, 50);
    tap("开始冒险");
    tap("庭院危机");
    EXPECT_EQ(locks(), std::ssize(shop().data_s) - 1);
    EXPECT_FALSE(world().find(first("卡槽"))->find("HuanPi/Lock"));
}

}  // namespace
}  // namespace hedgerow

/*
 * Drives the card bar by taps on a test level and checks picking, paying, cooling down, selection
 * and special prices. battle_card() prepares slot 1 with 1000 sun, from which the sums in the
 * battle tests follow.
 */
#include "platform/ui/widgets.h"
#include "support/level_test.h"

namespace hedgerow {
namespace {

class Card : public LevelTest {
protected:
    /// Slot 1 of a running battle, ready, for a kind with that label.
    Data_卡槽& battle_card(const std::string& label, int price) {
        begin_quiet_battle();
        // Relabels the pattern behind the slot, so one card can stand in for any kind. The frames
        // run afterwards let the card take up the label and price.
        pattern<Unit>("Obj_豌豆射手").标签 = label;
        level_ui().资源_阳光 = 1000;
        slot(1).资源_初始价格 = price;
        slot(1).冷却_上限值 = 0;
        run_frames();
        return slot(1);
    }
};

TEST_F(Card, PicksFillTheFirstGapAndOnlyAFullBarStarts) {
    enter(front_yard);
    pick_cards();
    tap("卡槽_双子向日葵");
    EXPECT_TRUE(slot(1).places("豌豆射手"));
    EXPECT_TRUE(level_ui().开始战斗按钮->interactable);

    // Tapping a filled slot gives the pick back and leaves a gap, which the next pick fills.
    tap("卡槽1");
    EXPECT_FALSE(level_ui().开始战斗按钮->interactable);
    EXPECT_EQ(level_ui().UI_选卡信息文字->text, "");
    tap("卡槽_双子向日葵");
    EXPECT_TRUE(slot(1).places("双子向日葵"));
    EXPECT_TRUE(slot(1).紫卡 && !slot(1).绿卡);

    tap("卡槽_向日葵");
    // With 双子向日葵 in the bar, the tap on 向日葵 is not taken, so slot 2 is still free for the next
    // pick.
    EXPECT_EQ(slot(2).资源_单位, nullptr);
    tap("卡槽_豌豆射手");
    EXPECT_TRUE(slot(2).places("豌豆射手"));
}

TEST_F(Card, PlayingPaysAndCoolsDown) {
    Data_卡槽& card = battle_card("豌豆射手", 600);
    EXPECT_EQ(card.UI_冷却遮罩->fill_amount, 0) << "a cooldown of 0";
    card.冷却_上限值 = card.冷却_当前值 = 2;
    tap("卡槽1");
    tap(1, 1);
    // 1000 less the price of 600.
    EXPECT_EQ(level_ui().资源_阳光, 400);
    EXPECT_FALSE(level_ui().全局_当前选择卡槽);

    run(1);
    // One of two seconds has passed, so half the mask is left.
    EXPECT_NEAR(card.UI_冷却遮罩->fill_amount, 0.5f, 0.02f);
    // The sun now just covers the price, but a second of cooldown remains, so the tap is refused.
    // After that second, 599 is one short, which gives the second refusal.
    level_ui().资源_阳光 = 600;
    tap("卡槽1");
    run(1);
    level_ui().资源_阳光 = 599;
    tap("卡槽1");
    EXPECT_EQ(times_played("refuse"), 2);
    EXPECT_FALSE(card.选中);
}

TEST_F(Card, AnInformationCardShowsItsTextUntilTouchedAgain) {
    enter(front_yard);
    Data_卡槽& card =
        *world().spawn_child(world().template_named("bar_slot"), *level_ui().UI_卡牌框).get<Data_卡槽>();
    card.模式_信息框 = true;
    card.资源_图像 = named("卡槽_向日葵").at(0)->get<Data_卡槽>()->资源_图像;
    card.资源_信息文字 = "向阳而生";
    run_frames();
    EXPECT_EQ(card.UI_图像->picture, card.资源_图像) << "shown without a unit";

    const Mannger_UI管理器& ui = level_ui();
    for (const bool selected : {true, false}) {
        card.点击();
        run_frames();
        EXPECT_EQ(card.选中, selected);
        EXPECT_EQ(ui.UI_选卡信息文字->text, selected ? "向阳而生" : "");
        EXPECT_EQ(ui.UI_选卡信息图像->picture, selected ? card.资源_图像 : nullptr);
        EXPECT_EQ(ui.UI_选卡信息图像->color.a, selected ? 1 : 0);
        EXPECT_EQ(card.UI_选择显示->object().shown(), selected);
        EXPECT_EQ(card.UI_图像->color, Color::grey(selected ? 0.3f : 1));
    }
}

TEST_F(Card, OnlyOneIsHeldAcrossParents) {
    const Data_卡槽& card = battle_card("豌豆射手", 0);
    tap("铲子");
    // Kept in a pointer because the next tap replaces the global selection.
    const Data_卡槽* shovel = level_ui().全局_当前选择卡槽;
    tap("卡槽1");
    EXPECT_TRUE(card.选中 && !shovel->选中);
    tap("卡槽1");
    EXPECT_FALSE(card.选中 || level_ui().全局_当前选择卡槽);
}

TEST_F(Card, SeedlingsCheapenTheHunterDownToNothing) {
    const Data_卡槽& card = battle_card("迅猛萝猎手", 25);
    int row = 0;
    // Each seedling takes 10 off: 25 becomes 15, then 5, and the third stops at 0 instead of -5.
    for (const int price : {15, 5, 0}) {
        place("Obj_向日葵", ++row, 1)->标签 = "迅猛萝幼苗";
        run_frames(2);
        EXPECT_EQ(card.资源_价格, price);
    }
}

TEST_F(Card, TyrantBananaUnlocksAtTwentyKillsAndStopsAtTwoOnTheLawn) {
    Data_卡槽& card = battle_card("霸王蕉", 0);
    card.无法使用 = true;
    card.资源_图像2 = card.资源_图像;
    // Counts 19 kills, one short of unlocking; the locked card shows that count as its price.
    for (int kill = 1; kill < 20; ++kill) level_ui().count_bite_kill();
    tap("卡槽1");
    EXPECT_FALSE(card.选中);
    EXPECT_EQ(card.资源_价格, 19);

    level_ui().count_bite_kill();
    for (int row = 1; row <= 3; ++row) {
        tap("卡槽1");
        tap(row, 1);
    }
    // The third round places nothing, and no refusal sounds.
    EXPECT_EQ(all<Unit>().size(), 2u);
    // Two plantings have used 600 of the 1000 sun, although the card was set up with a price of 0.
    EXPECT_EQ(level_ui().资源_阳光, 400);
    EXPECT_EQ(times_played("refuse"), 0);
}

}  // namespace
}  // namespace hedgerow

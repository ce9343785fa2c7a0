/*
 * Runs a gift box that taps fill. InitGiftPanel resets it; each tap goes to OnClickProgressBar,
 * which either adds to the bar or opens the box, and the reward follows one second after the
 * opening. Taps and a timed drain both change the bar's value.
 */
#include "frontend/gift_box.h"

#include "battlefield/messaging.h"
#include "frontend/ad_controller.h"
#include "frontend/coins.h"
#include "frontend/shop.h"
#include "platform/core/dice.h"
#include "platform/core/log.h"

namespace hedgerow {

REGISTER_COMPONENT(GiftManager);

void GiftManager::on_create() {
    if (!instance) instance = this;
}

void GiftManager::InitGiftPanel() {
    isshowGift = false;
    RewardCoin->set_shown(false);
    Close_btn->set_shown(false);
    set_open(false);
    progressBar->set_value(0);
    GiftPanel->set_shown(true);
}

void GiftManager::OnClickProgressBar() {
    const bool shielded = ADController::bridge().ShieldAddress;
    // Tests the value from before this tap: a step from 0.7 to 0.78 only fills the bar, and the
    // next tap opens the box if at least 0.75 is left. When shielded, the bar must reach 1.
    if (isshowGift || progressBar->value < (shielded ? 1 : 0.75f)) return fill_bar();
    isshowGift = true;
    progressBar->set_value(1);
    GiftCallBack();
    if (!shielded) ADController::bridge().BlackGameVideo();
}

void GiftManager::fill_bar() {
    progressBar->set_value(progressBar->value + dice().between(0.05f, 0.1f));
    if (progressBar->value >= 0.8f && settings().get_string("isblack") == "1") GvImage->set_shown(true);
    if (bar_between(0.05f, 0.9f) && !isBackRuning) CallBackReward();
}

// Each tick takes 0.02 and calls this again, until the bar leaves the range: 0.85 drops to 0.83 at
// a pending tick and then stays. isBackRuning keeps further taps from starting a second chain,
// which would drain twice as fast.
void GiftManager::CallBackReward() {
    isBackRuning = bar_between(0, 0.8f);
    if (!isBackRuning) return;
    call_after(0.2f, [this] {
        progressBar->set_value(progressBar->value - 0.02f);
        CallBackReward();
    });
}

void GiftManager::GiftCallBack() {
    set_open(true);
    输出::输出_音效(open_sound);
    call_after(1, [this] { ShowRewardPanel(); });
}

void GiftManager::set_open(bool open) {
    BoxAni->set_bool("Open", open);
    progressBar->object().set_shown(!open);
    OnClickBtn->set_shown(!open);
}

void GiftManager::ShowRewardPanel() {
    Close_btn->set_shown(true);
    const int reward = GetReward();
    RewardCoin->children().at(0)->get<Text>()->text = fmt::format("+{}", reward);
    add_coins(reward);
    if (ShopManager::instance) ShopManager::instance->UpdateUiPanel();
    RewardCoin->set_shown(true);
    输出::输出_音效(reward_sound);
}

void GiftManager::InitGv(const std::string& i) {
    settings().set_string("isblack", i);
}

void GiftManager::GetGiftBtn() {
    log_debug("观看视频获取礼物!!");
}

int GiftManager::GetReward() {
    return dice().whole(50, 120);
}

}  // namespace hedgerow

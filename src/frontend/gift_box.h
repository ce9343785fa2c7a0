#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

/// A box that taps fill and idleness drains; once full enough it opens and pays out coins.
class GiftManager final : public Component {
public:
    /// The gift box of the current scene.
    static inline Handle<GiftManager> instance;
    float timer = 0;
    float delayTime = 120;
    Handle<Object> GvImage;
    Handle<Object> GiftPanel;
    Handle<Object> Close_btn;
    Handle<Object> OnClickBtn;
    Handle<ProgressBar> progressBar;
    /// The bar is draining.
    bool isBackRuning = false;
    Handle<Animator> BoxAni;
    /// Its first child holds the text.
    Handle<Object> RewardCoin;
    /// The box has opened since the panel did.
    bool isshowGift = false;
    const Clip* open_sound = nullptr;
    const Clip* reward_sound = nullptr;

    void InitGiftPanel();
    void OnClickProgressBar();
    void GiftCallBack();
    void ShowRewardPanel();
    void CallBackReward();
    /// Called by the host.
    void InitGv(const std::string& i);
    void GetGiftBtn();
    static int GetReward();

    void on_create() override;

    FIELDS(Component, timer, delayTime, GvImage, GiftPanel, Close_btn, OnClickBtn, progressBar, isBackRuning,
           BoxAni, RewardCoin, isshowGift, open_sound, reward_sound)
    METHODS(Component, InitGiftPanel, OnClickProgressBar, GiftCallBack, ShowRewardPanel, CallBackReward,
            InitGv, GetGiftBtn)

private:
    void fill_bar();
    void set_open(bool open);
    bool bar_between(float low, float high) const {
        return progressBar->value > low && progressBar->value < high;
    }
};

}  // namespace hedgerow

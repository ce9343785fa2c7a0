#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/host/host.h"
#include "platform/scene/object.h"

namespace hedgerow {

/// The kinds of advertisement whose success the host can report.
enum class AndroidToolEnum { Splash, Banner, Interstitial, Native, FullScreenVideo, RewardVideo, Other };

/// The publisher's utility, through which the more-games page is opened.
class AndroidTool final : public Component {
public:
    static inline Handle<AndroidTool> _single;
    /// Where the host is to be had, and the host that was taken from there.
    Host& (*jc)() = nullptr;
    Host* jo = nullptr;
    /// What to run when an advertisement has succeeded, by the number of its kind.
    std::map<int, std::function<void()>> actions;

    /// Made on first use; it outlives every scene.
    static AndroidTool& single();

    void MoreGame();
    /// Called by the host.
    void AdSuccessCallBack(const std::string& iStr);

    void on_create() override;

    METHODS(Component, MoreGame, AdSuccessCallBack)
};

}  // namespace hedgerow

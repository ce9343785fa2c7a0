#pragma once

#include <string>

#include "platform/scene/object.h"

namespace hedgerow {

/// The name under which the host knows both the bridge and the publisher's utility.
inline constexpr const char* host_object_name = "AndroidObj";

/// The bridge to the host's advertisements and services, and the keeper of its region answer.
class ADController final : public Component {
public:
    static inline Handle<ADController> instance;
    /// The host has answered the region check with something other than "1".
    bool ShieldAddress = false;

    /// Made on first use; it outlives every scene.
    static ADController& bridge();

    void Quit();
    void ChaPing();
    void NoBlackCha1();
    void NoBlackCha2();
    void ShieldInit();
    void KeFu();
    void YinSi();
    void ZhuXiaoZhangHu();
    void OnPanelCha();
    void InGameCha();
    void CoinGameVideo();
    void BlackGameVideo();

    // Called by the host.
    void ShiledCallBack(const std::string& answer) { ShieldAddress = answer != "1"; }
    void QuitCallBack();

    FIELDS(Component, ShieldAddress)
    METHODS(Component, Quit, ChaPing, NoBlackCha1, NoBlackCha2, ShieldInit, KeFu, YinSi, ZhuXiaoZhangHu,
            OnPanelCha, InGameCha, CoinGameVideo, BlackGameVideo, ShiledCallBack, QuitCallBack)
};

/// Marks an object for the host's advertisements; it does nothing itself.
class EnabledAD final : public Component {};

}  // namespace hedgerow

/*
 * Maps each method name the game asks for to a local effect: a callback posted for the game, a
 * notice to the player, a log line, or an exception for an unknown name. Callbacks are only queued
 * here, so the game hears them when HostCallbacks delivers, never inside the call itself.
 */
#include "platform/host/desktop_host.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/notices.h"
#include "platform/host/host_callbacks.h"

namespace hedgerow {
namespace {

constexpr std::string_view advertisements[] = {"ChaPing",    "NoBlackCha1", "NoBlackCha2",
                                               "OnPanelCha", "InGameCha",   "BoosterGameVideo"};

/// What the player reads in place of a page that another host would open.
struct Page {
    // Both views point at string literals, so they stay valid for the whole run.
    std::string_view method;
    std::string_view text;
};

constexpr Page pages[] = {
    {"YinSi", "隐私政策：本游戏不联网，不收集任何个人信息。进度和设置只保存在这台电脑上。"},
    {"KeFu", "桌面版没有在线客服。遇到问题时，请联系向你提供本游戏的人。"},
    {"MoreGame", "桌面版不联网，没有其他游戏可以推荐。"},
    {"ZhuXiao", "桌面版没有账户，无需注销。"},
};

}  // namespace

void DesktopHost::perform(std::string_view method) {
    if (method == "ShieldInit") {
        host_callbacks().post({"AndroidObj", "ShiledCallBack", region_});
    } else if (method == "QuitM") {
        host_callbacks().post({"AndroidObj", "QuitCallBack"});
    } else if (method == "CoinGameVideo") {
        notices().post("桌面版没有广告，金币直接送给你。");
        host_callbacks().post({"ShopManager", "CoinCallBack"});
    } else if (const Page* page = std::ranges::find(pages, method, &Page::method); page != std::end(pages)) {
        notices().post(std::string(page->text));
    } else if (std::ranges::count(advertisements, method)) {
        log_debug("no advertisement is shown for '{}'", method);
    } else {
        // Host::call catches this and logs it beside the method's name, so the text need not
        // repeat the name.
        throw std::invalid_argument("there is no such method");
    }
}

}  // namespace hedgerow

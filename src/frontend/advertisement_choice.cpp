/*
 * Answers the levels' advertisement requests with the bridge or the scene's gift box. One static
 * object installs itself as the provider when it is constructed, so the levels need only the
 * Advertising interface.
 */
#include "frontend/advertisement_choice.h"

#include "battlefield/advertising.h"
#include "frontend/ad_controller.h"
#include "frontend/gift_box.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

/// Serves the levels' requests through the bridge.
class LevelAdvertising final : Advertising {
public:
    LevelAdvertising() { provider = this; }

private:
    void show_interstitial() override { ADController::bridge().ChaPing(); }
    void show_panel_interstitial() override { ADController::bridge().OnPanelCha(); }
    void show_interstitial_or_gift() override { make_advertisement_choice(); }
};

LevelAdvertising level_advertising;

}  // namespace

void make_advertisement_choice() {
    // Tested first, so a shielded region gets its interstitial even in a scene without a gift box.
    if (ADController::bridge().ShieldAddress) return ADController::bridge().ChaPing();
    if (!GiftManager::instance) return log_error("'{}' has no gift box", world().scene_name());
    GiftManager::instance->InitGiftPanel();
}

}  // namespace hedgerow

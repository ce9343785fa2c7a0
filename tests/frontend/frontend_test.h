/*
 * Gives frontend tests a common start on the main menu, and shortcuts to the host's callbacks, the
 * gift box, the shop and the purse.
 */
#pragma once

#include "frontend/gift_box.h"
#include "frontend/shop.h"
#include "platform/host/host.h"
#include "support/game_test.h"

namespace hedgerow {

/// Begins on the main menu, with the privacy terms accepted.
class FrontendTest : public GameTest {
protected:
    using Calls = std::vector<std::string>;

    FrontendTest() { reach_menu(); }

    // Can be called again after a new start or restart, as it answers the consent question only if
    // it is put.
    void reach_menu() {
        run(0.6f);
        if (visible("同意")) tap("同意");
    }

    void from_host(std::string object, std::string method, std::string argument = "") {
        host_callbacks().post({std::move(object), std::move(method), std::move(argument)});
        run_frames();
    }

    void collect_gift() {
        // The limit of 40 ends the loop if the box stays on screen.
        for (int taps = 0; taps < 40 && visible("礼盒"); ++taps) tap("礼盒");
        run(1.1f);
        tap("收下金币");
    }

    static ShopManager& shop() { return *ShopManager::instance; }
    static GiftManager& gift() { return *GiftManager::instance; }
    static int coins() { return settings().get_int("Coin"); }
};

}  // namespace hedgerow

/*
 * Calls the desktop host by method name and checks the answers that reach named objects on later
 * frames, along with the errors and calls it records.
 */
#include "platform/host/desktop_host.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"

namespace hedgerow {
namespace {

/// Keeps what the host has answered.
struct HostListener final : Component {
    std::string region;
    int payments = 0;

    void ShiledCallBack(const std::string& answer) { region = answer; }
    void CoinCallBack() { ++payments; }

    METHODS(Component, ShiledCallBack, CoinCallBack)
};

class HostTest : public EngineTest {
protected:
    void SetUp() override { boot(); }

    static HostListener& listener(std::string name) {
        return *world().create<HostListener>(std::move(name)).get<HostListener>();
    }

    // The text given here is the region that the listener is expected to receive.
    DesktopHost desktop{"0"};
};

// The first AndroidObj has no receiver, so the lookup must go on to the second, which is hidden
// and still gets the answer.
TEST_F(HostTest, ACallbackWaitsForTheNextFrameAndFindsTheNamesakeThatHasTheReceiver) {
    world().create<>("AndroidObj");
    const HostListener& bridge = listener("AndroidObj");
    bridge.object().set_shown(false);

    host().call("ShieldInit");
    EXPECT_EQ(bridge.region, "");
    run_frames();
    EXPECT_EQ(bridge.region, "0");
}

TEST_F(HostTest, TheCoinVideoIsANoticeAndOnePayment) {
    const HostListener& shop = listener("ShopManager");
    host().call("CoinGameVideo");
    run_frames(3);
    EXPECT_TRUE(notices().take());
    // Further frames must not pay again.
    EXPECT_EQ(shop.payments, 1);
}

TEST_F(HostTest, AnUnknownMethodAndAMissingReceiverAreLoggedErrors) {
    EXPECT_EQ(errors_from([] { host().call("ChaPing"); }), 0);
    EXPECT_EQ(errors_from([] { host().call("Nonsense"); }), 1);
    host().call("QuitM");
    // QuitM is a known call, so its error appears when the answer is delivered and finds no
    // receiver, and just once in three frames. The unknown Nonsense is logged during the call
    // itself.
    EXPECT_EQ(errors_from([this] { run_frames(3); }), 1);
    EXPECT_EQ(host().calls(), (std::vector<std::string>{"ChaPing", "Nonsense", "QuitM"}));
}

}  // namespace
}  // namespace hedgerow

/*
 * Checks that a setting counts as unsaved until a frame has ended, and that a restarted game reads
 * it back.
 */
#include "support/game_test.h"

namespace hedgerow {
namespace {

using RestartTest = GameTest;

TEST_F(RestartTest, EachFrameEndsWithItsWritesSavedForTheNextRun) {
    use_real_profile();
    settings().set_int("Coin", 30);
    EXPECT_FALSE(settings().saved());
    run_frames();
    EXPECT_TRUE(settings().saved());

    restart();
    EXPECT_EQ(settings().get_int("Coin"), 30);
}

}  // namespace
}  // namespace hedgerow

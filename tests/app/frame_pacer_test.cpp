/*
 * Checks how many frames the pacer hands out as time passes.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace hedgerow {
namespace {

TEST(FramePacer, CatchesUpWithAShortDelayAndForgetsALongOne) {
    const auto at = [](int frames) { return FramePacer::Clock::time_point{} + frames * FramePacer::period; };
    FramePacer pacer(at(0));
    EXPECT_EQ(pacer.take_due_frames(at(0)), 1);
    EXPECT_EQ(pacer.take_due_frames(at(0)), 0);
    EXPECT_EQ(pacer.take_due_frames(at(3)), 3);
    // Since the last call 597 periods have passed; the 1 that follows shows that those above the
    // cap are forgotten.
    EXPECT_EQ(pacer.take_due_frames(at(600)), FramePacer::most_frames_per_picture);
    EXPECT_EQ(pacer.take_due_frames(at(601)), 1);
}

}  // namespace
}  // namespace hedgerow

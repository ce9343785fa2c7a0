/*
 * Sends a long steady signal with one spike of -6 through the limiter; the gain must drop at the
 * spike and recover fully by the end.
 */
#include "platform/audio/limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace hedgerow {
namespace {

TEST(Limiter, HoldsDownADinAndThenLetsQuietSoundsThroughUnchanged) {
    std::vector<float> samples(200'000, 0.5f);
    samples[1] = -6;
    Limiter().process(samples);
    EXPECT_EQ(samples.front(), 0.5f);
    EXPECT_GT(samples[1], -1);
    EXPECT_LT(samples[2], 0.1f);
    EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
}  // namespace hedgerow

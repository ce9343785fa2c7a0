#pragma once

#include <chrono>

#include "platform/scene/component.h"

namespace hedgerow {

/// Keeps the game's frames in step with the clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(frame_time));
    /// A machine that falls further behind slows the game down, and never races to catch up.
    static constexpr int most_frames_per_picture = 5;

    explicit FramePacer(Clock::time_point start) : next_frame_(start) {}

    Clock::time_point next_frame() const { return next_frame_; }

    /// How many frames to run before the next picture.
    int take_due_frames(Clock::time_point now) {
        int frames = 0;
        for (; next_frame_ <= now && frames < most_frames_per_picture; ++frames) next_frame_ += period;
        if (next_frame_ <= now) next_frame_ = now + period;
        return frames;
    }

private:
    Clock::time_point next_frame_;
};

}  // namespace hedgerow

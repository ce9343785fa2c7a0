/*
 * Runs components' delayed calls by a frame count: add stores a due frame, tick moves the clock
 * and run_due makes the calls.
 */
#include "platform/scene/timers.h"

#include "platform/scene/guarded.h"

namespace hedgerow {
namespace {

/// Rounded so that 0.1 s is six frames and not a hair more.
double in_frames(float seconds) {
    return std::round(static_cast<double>(seconds) / frame_time * 1000) / 1000;
}

}  // namespace

void Timers::add(Component& owner, float delay, std::optional<float> period, std::function<void()> call) {
    timers_.push_back({&owner, frame_ + in_frames(delay), period, std::move(call)});
}

void Timers::run_due() {
    // The count is taken first, so a timer added by a call waits for the next run.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = timers_[i];
        if (timer.due_frame > frame_ || !timer.owner) continue;
        guarded(*timer.owner, timer.call);
        if (timer.period) {
            // Counting from the due frame avoids drift: dues of 1.5, 3 and 4.5 run on frames 2, 3
            // and 5.
            timer.due_frame += in_frames(*timer.period);
        } else {
            timer.owner = nullptr;
        }
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace hedgerow

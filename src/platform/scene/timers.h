#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/scene/component.h"

namespace hedgerow {

/// Delayed and repeating calls on engine time.
class Timers {
public:
    void add(Component& owner, float delay, std::optional<float> period, std::function<void()> call);
    /// Moves the clock on by one frame.
    void tick() { ++frame_; }
    /// Makes the calls that are due, oldest first, each at most once.
    void run_due();

private:
    struct Timer {
        Handle<Component> owner;
        double due_frame;
        std::optional<float> period;
        std::function<void()> call;
    };

    double frame_ = 0;
    std::deque<Timer> timers_;  // A call may add timers while its own is in use.
};

}  // namespace hedgerow

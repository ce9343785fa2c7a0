#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "platform/core/service.h"

namespace hedgerow {

/// Messages for the player that wait for their turn on screen.
class Notices : public Service<Notices> {
public:
    /// A text that is already waiting is not queued again.
    void post(std::string text) {
        if (std::ranges::find(waiting_, text) == waiting_.end()) waiting_.push_back(std::move(text));
    }

    bool waiting() const { return !waiting_.empty(); }

    /// Removes the oldest.
    std::optional<std::string> take() {
        if (waiting_.empty()) return std::nullopt;
        std::string text = std::move(waiting_.front());
        waiting_.pop_front();
        return text;
    }

private:
    std::deque<std::string> waiting_;
};

inline Notices& notices() {
    return Notices::current();
}

}  // namespace hedgerow

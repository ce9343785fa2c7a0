#pragma once

#include <string>
#include <vector>

#include "platform/core/service.h"

namespace hedgerow {

/// The host's answers, which wait here for the start of the next frame.
class HostCallbacks : public Service<HostCallbacks> {
public:
    struct Callback {
        std::string object;
        std::string method;
        std::string argument;

        /// Goes to the oldest object of that name that has the receiver, hidden or not.
        /// Having none is a logged error.
        void deliver() const;
    };

    void post(Callback callback) { waiting_.push_back(std::move(callback)); }
    void deliver();

private:
    std::vector<Callback> waiting_;
};

inline HostCallbacks& host_callbacks() {
    return HostCallbacks::current();
}

}  // namespace hedgerow

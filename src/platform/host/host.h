#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace hedgerow {

/// The application around the game, which is called by method name and answers through the HostCallbacks.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    /// Returns at once; a failure is a logged error.
    void call(std::string_view method);
    /// The methods called so far, oldest first.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    /// Throws when the call fails.
    virtual void perform(std::string_view method) = 0;

    std::vector<std::string> calls_;
};

inline Host& host() {
    return Host::current();
}

}  // namespace hedgerow

/*
 * Records each host call, then performs it, logging a standard exception instead of passing it on.
 */
#include "platform/host/host.h"

#include <exception>

#include "platform/core/log.h"

namespace hedgerow {

void Host::call(std::string_view method) {
    // Recorded before the attempt, so failed calls are listed too.
    calls_.emplace_back(method);
    try {
        perform(method);
    } catch (const std::exception& error) {
        log_error("the host call '{}' failed: {}", method, error.what());
    }
}

}  // namespace hedgerow

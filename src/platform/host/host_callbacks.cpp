/*
 * Hands each queued host answer to the first matching object in the world.
 */
#include "platform/host/host_callbacks.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace hedgerow {

void HostCallbacks::Callback::deliver() const {
    for (const auto& candidate : world().objects()) {
        if (candidate->name() == object && candidate->receives(method))
            return candidate->send(method, argument);
    }
    log_error("no object '{}' receives the host callback '{}'", object, method);
}

void HostCallbacks::deliver() {
    // The queue is emptied before the walk, so an answer posted by a receiver waits for the next
    // deliver().
    for (const Callback& callback : std::exchange(waiting_, {})) callback.deliver();
}

}  // namespace hedgerow

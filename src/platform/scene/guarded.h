#pragma once

#include <exception>

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace hedgerow {

/// Runs one callback of a component; what it throws is logged, and the frame goes on.
template <class Call>
void guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        log_error("{} on '{}': {}", component.class_name(), component.object().name(), error.what());
    }
}

}  // namespace hedgerow

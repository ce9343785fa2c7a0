#pragma once

#include "platform/core/log.h"

namespace hedgerow {

/// How many errors the action logs.
template <class Action>
int errors_from(Action action) {
    const int before = errors_logged();
    action();
    return errors_logged() - before;
}

}  // namespace hedgerow

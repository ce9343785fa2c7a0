#pragma once

#include <functional>

namespace hedgerow {

/// Runs `work` with standard error sent nowhere, and passes on its result. Without a display or a sound
/// device, the system's libraries beneath SDL write their own complaints there; the game says what is wrong
/// in one line.
bool with_standard_error_muted(const std::function<bool()>& work);

}  // namespace hedgerow

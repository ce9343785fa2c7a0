/*
 * Points file descriptor 2 at /dev/null during a callback, then restores it from a duplicate. This
 * affects the whole process, other threads included.
 */
#include "platform/sdl/quiet.h"

#include <fcntl.h>
#include <unistd.h>

namespace hedgerow {

bool with_standard_error_muted(const std::function<bool()>& work) {
    const int standard_error = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool result = work();
    dup2(standard_error, STDERR_FILENO);
    close(standard_error);
    close(nowhere);
    return result;
}

}  // namespace hedgerow

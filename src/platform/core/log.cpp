#include "platform/core/log.h"

#include <cstdio>

namespace hedgerow {
namespace {

bool debug_lines_shown = false;
int error_count = 0;
ErrorListener* newest_listener = nullptr;

// A full disk behind standard error must not end the game, so a failed write is ignored.
void write_line(std::string_view prefix, std::string_view line) {
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace

void set_verbose(bool verbose) {
    debug_lines_shown = verbose;
}

int errors_logged() {
    return error_count;
}

ErrorListener::ErrorListener(std::function<void(std::string_view)> heed)
    : heed_(std::move(heed)), before_(std::exchange(newest_listener, this)) {}

ErrorListener::~ErrorListener() {
    // Listeners end in the reverse order of their making, as scopes do.
    newest_listener = before_;
}

void ErrorListener::hear(std::string_view line) const {
    heed_(line);
    if (before_) before_->hear(line);
}

void write_debug_line(std::string_view line) {
    if (debug_lines_shown) write_line("", line);
}

void write_error_line(std::string_view line) {
    ++error_count;
    write_line("error: ", line);
    if (newest_listener) newest_listener->hear(line);
}

}  // namespace hedgerow

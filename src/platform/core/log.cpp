#include "platform/core/log.h"

#include <cstdio>

namespace hedgerow {
namespace {

bool debug_lines_shown = false;
int error_count = 0;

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

void write_debug_line(std::string_view line) {
    if (debug_lines_shown) write_line("", line);
}

void write_error_line(std::string_view line) {
    ++error_count;
    write_line("error: ", line);
}

}  // namespace hedgerow

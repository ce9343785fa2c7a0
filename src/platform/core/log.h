#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace hedgerow {

/// Debug lines are dropped unless this is switched on.
void set_verbose(bool verbose);
/// How many errors the process has logged.
int errors_logged();

/// While it lives, hands each error line to its callback as the line is logged, without the "error: " that is
/// written before it. Listeners may overlap; each hears every line.
class ErrorListener {
public:
    explicit ErrorListener(std::function<void(std::string_view)> heed);
    ~ErrorListener();
    ErrorListener(const ErrorListener&) = delete;
    ErrorListener& operator=(const ErrorListener&) = delete;

    /// Tells this listener and those made before it.
    void hear(std::string_view line) const;

private:
    std::function<void(std::string_view)> heed_;
    ErrorListener* before_;
};

void write_debug_line(std::string_view line);
void write_error_line(std::string_view line);

template <class... Args>
void log_debug(fmt::format_string<Args...> format, Args&&... args) {
    write_debug_line(fmt::format(format, std::forward<Args>(args)...));
}

/// Reports and counts an error; the game goes on.
template <class... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) {
    write_error_line(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace hedgerow

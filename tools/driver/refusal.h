#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace hedgerow {

/// Turns down a request, saying why.
template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace hedgerow

#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace hedgerow {

/// A folder for the stored settings: an empty name would keep them in memory and save nothing, with no word.
inline const CLI::Validator profile_folder(
    [](const std::string& folder) {
        return folder.empty() ? std::string("an empty folder name would save nothing") : "";
    },
    "");

/// A seed, in decimal digits alone, that fits in 64 bits: no sign, and nothing that would wrap.
inline const CLI::Validator seed_number(
    [](const std::string& text) {
        std::uint64_t seed = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, seed);
        if (!text.empty() && error == std::errc() && stop == end) return std::string();
        return fmt::format("'{}' is no whole number from 0 to {}", text,
                           std::numeric_limits<std::uint64_t>::max());
    },
    "");

}  // namespace hedgerow

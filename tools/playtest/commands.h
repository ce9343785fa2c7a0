#pragma once

#include <string>
#include <string_view>

namespace hedgerow {

class Driver;

/// Carries out one command and gives its answer: one line of JSON, whatever the line holds.
std::string answer(Driver& driver, std::string_view line);

}  // namespace hedgerow

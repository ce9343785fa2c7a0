#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hedgerow {

struct TextLine {
    std::u32string letters;
    float width = 0;
};

/// Splits UTF-8 text at each '\n', and wherever it would grow wider than `width`, unless that is 0.
/// Numbers and Latin words stay whole, and punctuation stays with what it opens or closes.
std::vector<TextLine> break_lines(std::string_view text, float width,
                                  const std::function<float(char32_t)>& advance);

}  // namespace hedgerow

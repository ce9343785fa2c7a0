/*
 * Text is decoded into code points, cut at newlines into paragraphs, and each paragraph is cut
 * greedily into lines. The caller's advance function supplies every width, so no font is known
 * here.
 */
#include "platform/graphics/line_breaking.h"

#include <bit>

namespace hedgerow {
namespace {

std::u32string decode_utf8(std::string_view text) {
    std::u32string letters;
    for (const unsigned char byte : text) {
        const int marker_bits = std::countl_one(byte);
        // The leading one bits tell the byte's role and how many bits to mask off. E4 B8 AD gives
        // 4, then 138, then 4E2D in hexadecimal.
        const char32_t payload = byte & (0x7f >> marker_bits);
        if (marker_bits == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6 | payload;
        } else {
            letters += payload;
        }
    }
    return letters;
}

bool among(char32_t letter, std::u32string_view letters) {
    return letters.find(letter) != letters.npos;
}

bool may_break_between(char32_t before, char32_t after) {
    const auto in_word = [](char32_t letter) { return letter > U' ' && letter <= U'~'; };
    // A space counts among the letters that may not start a line, so it stays at the end of the
    // previous one, where break_lines trims it.
    return !among(before, U"（《〈「『【“‘([") &&
           !among(after, U" ，。、；：？！）》〉」』】”’…％,.;:?!)]%") &&
           !(in_word(before) && in_word(after));
}

/// How many letters make the first line; at least one.
std::size_t first_line_length(std::u32string_view letters, float width,
                              const std::function<float(char32_t)>& advance) {
    constexpr float rounding_allowance = 0.01f;
    std::size_t last_break = 0;
    // Needs at least one letter; break_lines checks that.
    float used = advance(letters[0]);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        if (may_break_between(letters[i - 1], letters[i])) last_break = i;
        used += advance(letters[i]);
        // Spaces may overhang. With no break found the word is cut at i, which is at least 1, so
        // the caller always advances. At 10 per letter and width 30, "ab cd" overflows at c and
        // returns 3.
        if (used > width + rounding_allowance && letters[i] != U' ') return last_break ? last_break : i;
    }
    return letters.size();
}

}  // namespace

std::vector<TextLine> break_lines(std::string_view text, float width,
                                  const std::function<float(char32_t)>& advance) {
    const std::u32string letters = decode_utf8(text);
    std::vector<TextLine> lines;
    for (std::u32string_view rest = letters; !rest.empty();) {
        // Each paragraph is looked for once: a long one would otherwise be searched again for every line.
        const std::size_t end = rest.find(U'\n');
        std::u32string_view paragraph = rest.substr(0, end);
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
        // Runs once even for an empty paragraph, so a blank line yields an empty TextLine.
        do {
            std::u32string_view line = paragraph;
            if (width > 0 && !line.empty()) line = line.substr(0, first_line_length(line, width, advance));
            paragraph.remove_prefix(line.size());
            while (line.ends_with(U' ')) line.remove_suffix(1);

            TextLine& added = lines.emplace_back(TextLine{std::u32string(line)});
            // Measured after trimming, so trailing spaces do not shift aligned text.
            for (const char32_t letter : line) added.width += advance(letter);
        } while (!paragraph.empty());
    }
    return lines;
}

}  // namespace hedgerow

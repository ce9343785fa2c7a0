#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hedgerow {

/// The number that the whole text spells, if it is finite and fits.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool is_quoted(std::string_view word);
/// What a word stands for: itself, or the text between its quotes.
std::string unquoted(std::string_view word);

/// A command line, taken word by word. Spaces inside double quotes or brackets do not end a word.
/// Taking a word that is missing or of the wrong sort throws.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }
    /// As it is written, with its quotes.
    std::string_view raw(std::string_view what);
    std::string text(std::string_view what) { return unquoted(raw(what)); }
    int whole(std::string_view what);
    float number(std::string_view what);
    /// All that is left, as it is written.
    std::string_view rest(std::string_view what);
    /// Throws when words are left over.
    void end() const;

private:
    std::string_view rest_;
};

}  // namespace hedgerow

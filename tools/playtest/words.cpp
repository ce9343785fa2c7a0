/*
 * Splits a command line into words from the left. `rest_` holds what is not yet taken and is kept
 * trimmed at both ends, so it is empty exactly when no word is left. The words are views into the
 * caller's line, which must outlive them.
 */
#include "playtest/words.h"

#include <nlohmann/json.hpp>

#include "driver/refusal.h"

namespace hedgerow {
namespace {

constexpr std::string_view spaces = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(spaces);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// In `a="b c" d` the first word is 7 letters long, as the space between the quotes does not end
// it. A bracket inside quotes is not counted.
std::size_t length_of_first_word(std::string_view text) {
    bool in_quotes = false;
    int open_brackets = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            in_quotes = !in_quotes;
        } else if (in_quotes) {
            // Steps over the letter after a backslash, so that `\"` does not close the quote.
            at += letter == '\\';
        } else if (letter == '[' || letter == ']') {
            open_brackets += letter == '[' ? 1 : -1;
        } else if (open_brackets <= 0 && spaces.find(letter) != spaces.npos) {
            return at;
        }
    }
    if (in_quotes) refuse("a quote is not closed");
    return text.size();
}

}  // namespace

bool is_quoted(std::string_view word) {
    // The size check keeps a lone `"` from passing as both the opening and the closing quote.
    return word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
}

std::string unquoted(std::string_view word) {
    // A quoted word is read as a JSON string, which also resolves its escapes.
    return is_quoted(word) ? nlohmann::json::parse(word).get<std::string>() : std::string(word);
}

Words::Words(std::string_view line) : rest_(trimmed(line)) {}

std::string_view Words::raw(std::string_view what) {
    if (empty()) refuse("{} is missing", what);
    const std::string_view word = rest_.substr(0, length_of_first_word(rest_));
    rest_ = trimmed(rest_.substr(word.size()));
    return word;
}

int Words::whole(std::string_view what) {
    const std::optional<int> parsed = parse_number<int>(raw(what));
    if (!parsed) refuse("{} must be a whole number", what);
    return *parsed;
}

float Words::number(std::string_view what) {
    const std::optional<float> parsed = parse_number<float>(raw(what));
    if (!parsed) refuse("{} must be a number", what);
    return *parsed;
}

std::string_view Words::rest(std::string_view what) {
    if (empty()) refuse("{} is missing", what);
    return std::exchange(rest_, {});
}

void Words::end() const {
    if (!empty()) refuse("unexpected '{}'", rest_);
}

}  // namespace hedgerow

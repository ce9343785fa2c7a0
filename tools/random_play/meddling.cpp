#include "random_play/meddling.h"

#include <algorithm>
#include <optional>

namespace hedgerow {
namespace {

/// The endless run keeps its whole save under keys that begin so.
constexpr std::string_view endless_prefix = "无尽";

/// The text in single quotes after `opening`, if the error holds it.
std::optional<std::string_view> quoted_after(std::string_view error, std::string_view opening) {
    const std::size_t at = error.find(opening);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = error.substr(at + opening.size());
    const std::size_t end = rest.find('\'');
    if (end == std::string_view::npos) return {};
    return rest.substr(0, end);
}

/// The game names a template after a stored text either as it is or as one word and '_' before it.
bool built_from(std::string_view name, std::string_view text) {
    if (!name.ends_with(text)) return false;
    const std::string_view before = name.substr(0, name.size() - text.size());
    return before.empty() || before.find('_') == before.size() - 1;
}

}  // namespace

void Meddling::wrote(std::string_view key, const Settings::Stored& value) {
    keys_.emplace(key);
    if (const auto* text = std::get_if<std::string>(&value)) texts_.insert(*text);
}

bool Meddling::explains(std::string_view error) const {
    if (const auto key = quoted_after(error, "the stored setting '")) return keys_.contains(*key);
    if (error.find("endless save: ") != std::string_view::npos) {
        return std::ranges::any_of(keys_,
                                   [](std::string_view key) { return key.starts_with(endless_prefix); });
    }
    if (const auto name = quoted_after(error, "there is no template '")) {
        return std::ranges::any_of(texts_, [&](std::string_view text) { return built_from(*name, text); });
    }
    return false;
}

ErrorSorter::ErrorSorter(const Meddling& meddling)
    : meddling_(meddling), listener_([this](std::string_view error) { sort(error); }) {}

void ErrorSorter::sort(std::string_view error) {
    if (!meddling_.explains(error)) {
        unexplained_.emplace_back(error);
    } else if (explained_++ == 0) {
        first_explained_ = error;
    }
}

}  // namespace hedgerow

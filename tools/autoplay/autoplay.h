#pragma once

#include <array>
#include <string_view>

namespace hedgerow {

class Driver;

namespace autoplay {

/// Who plays.
enum class Style {
    reference,  ///< the level's plan, with its answers to threats
    naive,      ///< only the first sun producer and the first shooter
    idle,       ///< starts the battle and plants nothing
};

constexpr std::array<std::string_view, 3> names_of(Style) {
    return {"reference", "naive", "idle"};
}

enum class Result { won, lost, timeout };

constexpr std::array<std::string_view, 3> names_of(Result) {
    return {"won", "lost", "timeout"};
}

struct Outcome {
    Result result;
    /// Of game time, from the start of the battle.
    float seconds;
    int taps;
};

/// Longer than any level lasts at normal speed.
inline constexpr float longest_battle = 1800;

/// Plays the loaded level to its end as a person would: it picks cards that are not locked, starts the
/// battle, and then only taps, at most twice a second of game time, through the real hit test. It begins from
/// the choice of cards, or from the battle if that has begun, and gives up once the battle has lasted
/// `longest` seconds.
Outcome play(Driver& driver, Style style = Style::reference, float longest = longest_battle);

}  // namespace autoplay
}  // namespace hedgerow

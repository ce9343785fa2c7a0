#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "random_play/meddling.h"

namespace hedgerow {

/// Plays as a careless player would: taps anywhere, types nonsense into the sandbox, changes speeds,
/// scenes and runs, and puts every kind of unit on both sides. One seed always plays the same way.
class RandomPlayer {
public:
    struct Tally {
        double seconds = 0;
        /// On a lawn, with the game running.
        double battle_seconds = 0;
        int most_units = 0;
        int actions = 0;
        int taps = 0;
        int scenes = 0;
        int restarts = 0;
        int units_placed = 0;
        /// What the game should never do, although it went on; empty when all is well.
        std::vector<std::string> faults;
    };

    /// The driver's game is started again on `options` whenever the play restarts it. What the player writes
    /// into the save is added to `meddling`, which is that of the profile in `options`.
    RandomPlayer(Driver& driver, GameOptions options, std::uint64_t seed, Meddling& meddling);

    /// Acts and runs frames until that much engine time has passed.
    void play(double seconds);
    /// One action and the frames after it.
    void step();

    const Tally& tally() const { return tally_; }
    /// A hash of the scene, of where every object is and of each unit's health, armour and state.
    static std::uint64_t fingerprint();

private:
    int below(int top) { return static_cast<int>(chance_() % static_cast<std::uint64_t>(top)); }
    template <class List>
    const auto& any_of(const List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }

    void run_frames(int count);
    void check_the_world();
    void fault(std::string what);

    // The actions.
    void tap_a_widget();
    void tap_a_cell();
    void tap_anywhere();
    void drag();
    void press_a_key();
    void type_something();
    void fill_a_number_field();
    /// Takes the kinds in turn, each on both sides.
    void place_units();
    /// Picks a card of the sandbox, types odd statistics for it and plants it.
    void plant_with_odd_values();
    void change_speed();
    /// Fills the bar with cards and starts, as a player would who wants to get on.
    void begin_the_battle();
    void wait();
    void change_scene();
    void answer_for_the_host();
    void start_a_new_run();
    /// Writes a stored key as a damaged save or a curious player might have left it.
    void meddle_with_the_save();

    Driver& driver_;
    GameOptions options_;
    Meddling& meddling_;
    std::mt19937_64 chance_;
    /// Every unit kind on each side, in the order in which they are to be placed.
    std::vector<std::pair<std::string, int>> kinds_;
    std::size_t next_kind_ = 0;
    std::vector<std::string> scenes_;
    std::vector<std::string> levels_;
    Tally tally_;
};

/// Whether a run went wrong: the player saw a fault, or an error was logged that its meddling does not
/// explain.
bool went_wrong(const RandomPlayer::Tally& tally, const ErrorSorter& errors);

}  // namespace hedgerow

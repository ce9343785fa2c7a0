#pragma once

#include <string>

namespace hedgerow {

// What the settings remember of the endless run, apart from its lawn.

inline constexpr std::string_view endless_scene = "场景_无尽_前院白天";

/// The stage being played, counted from 1.
int endless_wave(int fallback);
/// The furthest wave that any run has reached.
int best_endless_wave();
bool endless_run_saved();
/// Stores the first stage as the level to play and discards the saved run.
void reset_endless_run();
/// Goes back to the wave at which the lawn was saved.
void rewind_to_saved_wave();
/// The level that a run plays at that wave.
std::string endless_stage(int wave);

void forget_endless_picks();
/// Adds a card, by its place in the selection grid; nine are kept.
void remember_endless_pick(int grid_index);

void remember_tyrant_banana();
bool tyrant_banana_remembered();

}  // namespace hedgerow

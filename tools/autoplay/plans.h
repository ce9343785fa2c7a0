#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace hedgerow::autoplay {

/// What a card is for, as a player reads it off the card.
enum class Role {
    producer,  ///< makes sun
    shooter,   ///< fires down its row
    wall,      ///< stands in the way
    bomb,      ///< goes off as it lands, across three rows
    crusher,   ///< flattens what comes near, in its own row
    mine,      ///< waits under the lawn for the first to step on it
    pad,       ///< carries a land plant on water
    other,     ///< never played
};

/// The role of a plant, by its label; unknown ones are never played.
Role role_of(std::string_view label);

/// Whether the plant also shoots towards the house, at zombies that came in behind it.
bool shoots_back(std::string_view label);

/// One line of a build order: have `count` of that plant on the lawn, planted from the house's side within
/// those columns (1 is the column by the house).
struct Step {
    std::string_view plant;
    int count;
    int nearest_column;
    int farthest_column;
};

/// How to play a level: the cards to take, best first, and what to build when nothing is pressing.
struct Plan {
    std::vector<std::string_view> deck;
    std::vector<Step> build;
    /// Whether to answer threats with walls, bombs and crushers; the naive player only plants its steps.
    bool reacts = true;
};

/// The kinds of lawn that a level can be played on.
struct Lawn {
    bool day = true;
    bool water = false;
};

/// The plan for the level of that name, or the general one for its lawn.
const Plan& plan_for(std::string_view level, Lawn lawn);
/// Only the first sun producer and the first shooter.
const Plan& naive_plan();

}  // namespace hedgerow::autoplay

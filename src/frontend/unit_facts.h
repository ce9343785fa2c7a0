#pragma once

#include <string>

#include "battlefield/unit_record.h"

namespace hedgerow {

struct Picture;

// What the shop and the catalogue tell about a kind. It is all read from the kind's templates.

/// Throws a ContentError for a template that is no unit.
Unit& record_of(const Template& kind);
/// The figure in its rest pose, if it has one.
const Picture* portrait_of(const Unit& kind);
/// A line for each of its numbers, its card's price and cooldown first.
std::string attribute_text(const Unit& kind);
/// What it takes more or less harm from than others, and what it is immune to.
std::string resistance_text(const Unit& kind);

}  // namespace hedgerow

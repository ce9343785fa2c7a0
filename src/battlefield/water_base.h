#pragma once

// Getting on and off the floating bases that carry plants on the water.

#include "battlefield/unit_record.h"

namespace hedgerow {

/// The base lists the rider once, lifts it and keeps it from drowning.
void board(Unit& rider, Unit& base);
/// Boards the oldest base at the rider's foot, if there is one.
void board_base_underfoot(Unit& rider);
/// Steps off whatever carries it where it stands, and is no longer safe in water.
void leave_water_bases(Unit& rider);

}  // namespace hedgerow

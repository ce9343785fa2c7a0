#pragma once

namespace hedgerow {

/// Writes the units on the lawn into the settings, for the endless run's next stage.
void save_lawn();
/// Puts them back. A unit that cannot be restored is reported and left out, and the rest loads.
void restore_lawn();

}  // namespace hedgerow

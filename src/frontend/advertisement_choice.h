#pragma once

namespace hedgerow {

/// Shows an interstitial where the region is shielded, and opens the scene's gift box elsewhere.
void make_advertisement_choice();

}  // namespace hedgerow

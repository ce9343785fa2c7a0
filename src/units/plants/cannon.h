#pragma once

#include "units/plants/shooter.h"

namespace hedgerow {

/// A heavy shooter, less regular in its timing than the others.
class Cannon : public Shooter {
    void attack() override { fire(next_shot(), /*jitter=*/0.25f); }
};

}  // namespace hedgerow

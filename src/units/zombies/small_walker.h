#pragma once

#include "units/zombies/walker.h"

namespace hedgerow {

/// A walker of half the height, which drops its lost arm even when rebuilt from the endless save.
class SmallWalker : public Walker {
protected:
    SmallWalker() : Walker({.arm_height = 0.25f, .head_height = 1.1f}) {}

    void shed_arm() override {
        play_one(音效_断肢);
        drop(掉落物_胳膊, build().arm_height);
    }
};

}  // namespace hedgerow

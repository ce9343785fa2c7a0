#pragma once

#include "projectiles/shot.h"

namespace hedgerow {

/// A shot with a status that spares whoever is proof against frost, or meets it with armour that is.
class FreezeGuardedShot : public Shot {
protected:
    using Shot::Shot;

    virtual void afflict(Unit& enemy) = 0;

    void hit(Unit& enemy) override {
        const bool on_bare_side = from_behind(enemy);
        Shot::hit(enemy);
        const bool shielded = enemy.has_armour() && enemy.防具_特性_免疫冰冻 && !on_bare_side;
        if (!enemy.特性_免疫冰冻 && !shielded) afflict(enemy);
    }
};

}  // namespace hedgerow

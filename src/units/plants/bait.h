#pragma once

#include "units/plants/plant.h"

namespace hedgerow {

/// A plant that acts on whoever bites it.
class Bait : public PassivePlant, public HitReceiver {
public:
    void 事件响应_伤害(const Hit& hit) final {
        if (hit.ammunition != 啃食近战) return;
        if (Unit* biter = hit.attacker.get<Unit>()) bitten_by(*biter);
    }

protected:
    /// The record has taken the bite by now.
    virtual void bitten_by(Unit& biter) = 0;
};

/// A bait that acts only on the one whose bite finishes it.
class LastBiteBait : public Bait {
public:
    bool 被吃掉 = false;

    FIELDS(Bait, 被吃掉)

protected:
    virtual bool works_on(const Unit& /*eater*/) const { return true; }
    virtual void eaten_by(Unit& eater) = 0;

private:
    void bitten_by(Unit& biter) final {
        if (被吃掉 || alive(unit()) || !works_on(biter)) return;
        eaten_by(biter);
        被吃掉 = true;
        object().destroy();
    }
};

}  // namespace hedgerow

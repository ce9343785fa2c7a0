#pragma once

#include "projectiles/marked_status.h"
#include "projectiles/shot.h"

namespace hedgerow {

/// A spine or sting, which passes through enemies until its hits are used up and then simply vanishes.
class PiercingShot : public Shot {
protected:
    PiercingShot() : Shot({.hit = {刺穿, 物理, 直线弹药}}) {}

    void die() override { object().destroy(); }
};

/// A piercing shot that leaves a status on the living whom it gets through to.
class MarkingShot : public PiercingShot {
public:
    const Template* 物体_BUFF = nullptr;

    FIELDS(PiercingShot, 物体_BUFF)

protected:
    MarkingShot(std::string_view status, float Unit::*timer)
        : status_{.name = status, .timer = timer, .seconds = 5, .lift = 0.5f} {}

    void hit(Unit& enemy) override {
        PiercingShot::hit(enemy);
        if (!enemy.blocks_piercing() && enemy.判断_生物) status_.give(enemy, 物体_BUFF);
    }

private:
    MarkedStatus status_;
};

}  // namespace hedgerow

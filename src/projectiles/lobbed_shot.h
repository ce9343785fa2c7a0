#pragma once

#include "projectiles/shot.h"

namespace hedgerow {

/// A shot that rises and falls in an arc, and is spent when it meets the ground.
class ArcingShot : public Shot {
public:
    bool 投掷阻挡 = false;  ///< A blocker has caught it, so it makes no splash.

    FIELDS(Shot, 投掷阻挡)

protected:
    explicit ArcingShot(HitKind hit, Stances targets);

    void fly() override;
    /// At each new height, before it lands or moves on.
    virtual void in_the_air() {}

    /// How far along the lawn the unit's nearer side is.
    float gap_to(const Unit& unit) const;
    /// It comes from above, so front-only armour takes the whole hit without sparing the body.
    void fall_on(Unit& enemy, float damage, HitKind kind);
};

/// A thrown fruit that bursts on the one it was aimed at, and splashes three rows around.
class LobbedShot : public ArcingShot {
public:
    /// It is at the unit's height and close enough to burst on it.
    bool 判断_目标判断_碰撞(const Unit& data) const;
    /// The unit is still worth aiming at.
    bool 判断_目标判断_存活(const Unit& data) const;
    /// The splash reaches the unit.
    bool 判断_目标判断(const Unit& data) const override;

protected:
    static constexpr Stances above_ground{地面, 低矮, 伏地, 低空, 飞行};

    /// `targets` are those it keeps its aim on and splashes; it bursts on anyone above the ground.
    explicit LobbedShot(Stances targets = above_ground);

    bool within_splash(const Unit& unit) const;
    /// What it does to the one it bursts on.
    void hit(Unit& enemy) override;
    virtual void splash(Unit& enemy);

private:
    void in_the_air() override;
    void touch(Unit& unit) override;
    void die() override;
};

}  // namespace hedgerow

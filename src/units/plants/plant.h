#pragma once

#include "units/unit_behaviour.h"

namespace hedgerow {

/// The skeleton of a plant: it charges, finds a target in its row, and acts on its animation's "ATTACK".
class Plant : public UnitBehaviour {
public:
    void 行动_状态机() override;
    bool 判断_目标判断(const Unit& data) const override;
    void 行动_目标集判断() override;
    void 响应_事件响应(std::string_view event) override;
    virtual void 状态改变_攻击();

protected:
    /// What it does on "ATTACK", whatever its state and target by then.
    virtual void attack() {}
    std::optional<float> animation_speed() const override;

    /// Empties the charge, give or take a little, so that neighbours drift out of step.
    void discharge(float jitter = 0.1f) { unit().攻击_间隔 = dice().between(-jitter, jitter); }
};

/// A plant that neither looks for targets nor charges.
class PassivePlant : public Plant {
public:
    void 行动_状态机() override { face_forward(); }

protected:
    void schedule_scan() override {}
};

}  // namespace hedgerow

#pragma once

#include "units/plants/sleeping.h"

namespace hedgerow {

/// A mushroom that hurts its enemies at once, without a shot.
class StrikingMushroom : public Sleeping<Plant> {
public:
    const Template* 物体_子弹 = nullptr;  ///< Only for show: a cloud or a bolt.
    Clips 音效_攻击;                      ///< One for each unit hit.

    FIELDS(Sleeping, 物体_子弹, 音效_攻击)

protected:
    static constexpr float charge_jitter = 0.05f;

    /// Armour that leaves a side or a part bare takes the hit, and so does the body beneath it.
    void seep_into(Unit& enemy, HitKind kind);
    /// No farther along the lawn than it reaches, on either side, in its own row or the next.
    bool all_around(const Unit& other) const;
};

/// Sprays poison over every enemy in range.
class SprayMushroom : public StrikingMushroom {
public:
    Clips 音效_发射;

    void 响应_事件响应(std::string_view event) override;

    FIELDS(StrikingMushroom, 音效_发射)

protected:
    void attack() override;
    /// Empties the charge and wets those who pass the target test.
    void spray(const std::vector<Unit*>& candidates);
    virtual void wet(Unit& enemy) { seep_into(enemy, {元素, 毒液, 直线弹药}); }

private:
    void show_cloud() const;
};

}  // namespace hedgerow

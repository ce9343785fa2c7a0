#pragma once

#include "units/plants/plant.h"

namespace hedgerow {

inline constexpr HitKind blast{爆炸, 物理, 范围伤害};
inline constexpr Stances above_ground{地面, 低矮, 伏地, 低空, 飞行};

/// It gets about on its own, and is no boss.
inline bool can_be_dragged(const Unit& other) {
    return other.移动_移动速度 > 0 && !other.判断_占据格子 && !other.判断_Boss;
}

/// Blasts those of the candidates that pass the test, armour first.
template <class Test>
void blast_each(Object& source, const std::vector<Unit*>& candidates, float damage, Test is_caught) {
    for (Unit* other : candidates) {
        if (!is_caught(*other)) continue;
        hurt_armour_first(source, *other, damage, blast);
        flash(*other);
    }
}

/// A plant that goes off once, as soon as it can; its death is the burst, drawn over everything near it.
template <class Base>
class Explosive : public Base {
public:
    Clips 音效_攻击;

    void 行动_生命值检测() override {
        if (!alive(this->unit())) this->enter("death");
    }

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = this->unit();
        return open_enemy(self, data, above_ground) && gap_in_x(self, data) <= self.reach();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_END") return this->enter("death");
        Base::响应_事件响应(event);
    }

    FIELDS(Base, 音效_攻击)

protected:
    virtual void go_off() = 0;

    void attack() final {
        this->unit().spent = true;
        play_one(音效_攻击);
        go_off();
    }

    std::optional<float> animation_speed() const override {
        return this->in_state("death") ? this->pace() * dice().between(1.3f, 1.4f) : Base::animation_speed();
    }

    int draw_offset() const override { return this->in_state("death") ? 1000 : 0; }
};

/// A plant whose one attack begins as it is planted.
class InstantPlant : public PassivePlant {
protected:
    std::string_view first_state() const override { return "attack"; }
};

}  // namespace hedgerow

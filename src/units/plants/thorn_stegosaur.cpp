#include "units/plants/shooter.h"

namespace hedgerow {
namespace {

/// Farther behind it than the other's thickness; `level` also takes the one exactly that far.
bool behind(const Unit& self, const Unit& other, bool level) {
    const float slack = other.判断_厚度;
    if (self.判断_当前方向 > 0) return level ? other.x() <= self.x() - slack : other.x() < self.x() - slack;
    return level ? other.x() >= self.x() + slack : other.x() > self.x() + slack;
}

}  // namespace

/// Minds its back first: sweeps its spiked tail through every enemy behind it, and bolts at those ahead.
class AI_荆棘剑龙ai final : public Shooter {
public:
    Clips 音效_近战;

    bool 判断_目标判断_身后(const Unit& data) const {
        const Unit& self = unit();
        return open_enemy(self, data) && behind(self, data, /*level=*/false) &&
               gap(self, data) <= sight_behind * self.属性修正_尺寸 && same_row(self, data) &&
               nearer_than_held(self, data);
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return open_enemy(self, data) && behind(self, data, /*level=*/true) &&
               gap(self, data) <= tail_length * self.属性修正_尺寸 && same_row(self, data);
    }

    /// The nearest enemy behind it, else the first one ahead.
    void 行动_目标集判断() override {
        Unit& self = unit();
        if (!charged() || self.判断_行 == 0) return;
        for (const Handle<Unit>& other : row_registry(self.判断_行)) {
            if (other && 判断_目标判断_身后(*other)) self.判断_当前目标 = other;
        }
        if (!target()) take_first_target();
    }

    void 行动_状态机() override {
        Shooter::行动_状态机();
        if (in_state("attack_jz") && unit().特征_无法攻击) restart("stand");
    }

    void 状态改变_攻击() override {
        if (target() && charged()) restart(in_front(unit(), *target()) ? "attack" : "attack_jz");
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_JZ") sweep();
        Shooter::响应_事件响应(event);
    }

    FIELDS(Shooter, 音效_近战)

private:
    static constexpr float sight_behind = 4;
    static constexpr float tail_length = 4.4f;
    static constexpr float tail_weight = 6;

    bool keeps_target(const Unit& held) const override {
        return 判断_目标判断(held) || 判断_目标判断_身后(held);
    }

    /// Its bolts are not made stronger by statuses.
    Launch next_shot() const override {
        return {.damage = unit().攻击_伤害值, .height = dice().between(1.5f, 1.7f)};
    }

    void sweep() {
        discharge();
        play_one(音效_近战);
        // The statuses' multiplier counts twice.
        const float damage = unit().boosted_damage() * tail_weight * unit().属性修正_伤害值;
        constexpr HitKind tail{刺穿, 物理, 常规近战};
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (!判断_目标判断_范围(*other)) continue;
            const bool shielded = other->防具_特性_仅前端保护;
            if (shielded) hurt_armour(object(), *other, damage, tail);
            strike(object(), *other, damage, tail, /*pierces_armour=*/shielded);
        }
    }

    std::optional<float> animation_speed() const override {
        return in_state("attack_jz") ? attack_pace() * wobble() : Shooter::animation_speed();
    }
};
REGISTER_COMPONENT(AI_荆棘剑龙ai);

}  // namespace hedgerow

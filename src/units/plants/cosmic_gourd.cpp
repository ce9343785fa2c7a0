#include <algorithm>

#include "units/plants/cosmic_energy.h"

namespace hedgerow {

/// Stores energy for the plants of three rows, and sends what they do not need on to the next gourd or
/// flower.
class AI_宇宙葫芦ai final : public EnergyGiver {
public:
    void 行动_生命值检测() override {
        show_gauge();
        EnergyGiver::行动_生命值检测();
    }

    bool 判断_目标判断(const Unit& data) const override { return can_supply(data) && !is_relay(data); }

    /// Only strictly ahead, so that no two gourds pass a charge back and forth.
    bool 判断_目标判断_后(const Unit& data) const {
        return can_supply(data) && is_relay(data) && in_front(unit(), data) && data.x() != unit().x();
    }

    void 行动_目标集判断() override {
        if (!has_energy(unit()) || unit().判断_行 == 0) return;
        const std::vector<Unit*> around = three_rows(unit().判断_行);
        auto next = std::ranges::find_if(around, [this](Unit* other) { return 判断_目标判断(*other); });
        if (next == around.end()) {
            next = std::ranges::find_if(around, [this](Unit* other) { return 判断_目标判断_后(*other); });
        }
        if (next != around.end()) unit().判断_当前目标 = *next;
    }

    /// The charge moves at once; the animation only sets the pace.
    void 状态改变_攻击() override {
        if (!target_has_room() || !spend_energy(unit())) return;
        restart("attack");
        give_charge(*target());
        if (!target_has_room()) unit().判断_当前目标 = nullptr;
    }

private:
    static bool is_relay(const Unit& other) { return other.标签 == "宇宙葫芦" || other.标签 == "宇宙花"; }

    bool can_supply(const Unit& other) const {
        const Unit& self = unit();
        return needs_energy(other) && distance_in_x(self, other) <= self.reach() &&
               within_one_row(self, other);
    }

    bool keeps_target(const Unit& held) const override {
        return 判断_目标判断(held) || 判断_目标判断_后(held);
    }
    void charge() override {}

    void show_gauge() {
        const Unit& self = unit();
        double mark = 0;
        for (std::string_view quarter : {"能量1", "能量2", "能量3", "能量4"}) {
            figure().show(quarter, self.宇宙能量_当前值 > mark ? 0 : -1);
            mark += 0.25 * self.宇宙能量_上限值;
        }
    }
};
REGISTER_COMPONENT(AI_宇宙葫芦ai);

}  // namespace hedgerow

#include "units/plants/cosmic_energy.h"

namespace hedgerow {

/// Makes one charge each cycle for a plant ahead of it, and between cycles passes on what it was given.
class AI_宇宙花ai final : public EnergyGiver {
public:
    const Template* 物体_子弹 = nullptr;
    bool 能量状态 = false;  ///< The gift under way comes from its store.
    Clips 音效_生产;

    void 行动_生命值检测() override {
        figure().show("外光芒1", has_energy(unit()) ? 0 : -1);
        EnergyGiver::行动_生命值检测();
    }

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return needs_energy(data) && in_front(self, data) && distance(self, data) <= self.reach() &&
               same_row(self, data);
    }

    void 行动_目标集判断() override {
        if (can_give()) take_first_target();
    }

    void 状态改变_攻击() override {
        if (!target() || !can_give() || in_state("attack")) return;
        能量状态 = !charged();
        restart("attack");
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_SPELL_END") enter("stand");
        EnergyGiver::响应_事件响应(event);
    }

    FIELDS(EnergyGiver, 物体_子弹, 能量状态, 音效_生产)

private:
    bool can_give() const { return charged() || has_energy(unit()); }

    void attack() override {
        if (!target_has_room()) return;
        if (std::exchange(能量状态, false)) {
            spend_energy(unit());
        } else {
            unit().攻击_间隔 = 0;
        }
        give_charge(*target());
    }
};
REGISTER_COMPONENT(AI_宇宙花ai);

}  // namespace hedgerow

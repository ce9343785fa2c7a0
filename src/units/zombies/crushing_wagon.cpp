#include <algorithm>

#include "units/zombies/machine.h"

namespace hedgerow {

/// Grinds down whatever stands before it and drives on, until it falls apart or spikes burst its tyres.
class AI_大篷车僵尸ai final : public Machine {
public:
    const Template* 掉落物_碎片1 = nullptr;
    const Template* 掉落物_碎片2 = nullptr;
    const Template* 掉落物_碎片3 = nullptr;
    Clips 音效_碾碎;
    Clips 音效_爆胎;

    void 行动_生命值检测() override {
        Unit& self = unit();
        if (stage() < wrecked) show_wear();
        if (wear() == failing || in_state("stand_bt")) self.生命值_当前值 -= 100 * game_time_step();
        if (alive(self)) return;
        enter("death");
        if (stage() != wrecked) fall_apart();
    }

    void 行动_状态机() override {
        drop_lost_target();
        if (in_state("stand")) 状态改变_移动();
        if (!in_state("walk", "walk_death")) return;

        const std::string_view drive = stage() < failing ? "walk" : "walk_death";
        if (!in_state(drive)) return enter(drive);
        if (held_up()) return enter("stand");
        target() ? run_over(*target()) : step_forward();
    }

    /// A target does not keep it standing, as it attacks by driving.
    void 状态改变_移动() override {
        if (!held_up()) enter("walk");
    }

    void 行动_动画更新() override {
        // Spikes write this state from outside.
        if (in_state("bt") && 状态机_当前动画 != "bt") burst_tyres();
        Machine::行动_动画更新();
    }

    bool 判断_目标判断(const Unit& data) const override {
        return blocks_its_way(data, {地面, 低矮, 伏地, 低空});
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "BT_END") enter("stand_bt");
        UnitBehaviour::响应_事件响应(event);
    }

    FIELDS(Machine, 掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 音效_碾碎, 音效_爆胎)

private:
    enum Stage { whole, worn, badly_worn, failing, wrecked };

    static constexpr HitKind crushing{钝伤, 物理, 常规近战};

    int& stage() const { return unit().生命值_临界状态; }

    /// One that was saved on burst tyres goes on falling apart.
    std::string_view first_state() const override {
        return unit().无尽创建 && unit().状态_无法移动 ? "stand_bt" : "stand";
    }

    std::optional<float> animation_speed() const override {
        if (in_state("bt", "stand_bt")) return move_pace() * wobble();
        return in_state("walk_death") ? walk_animation_speed() : Machine::animation_speed();
    }

    Stage wear() const {
        const auto above = [this](float share) {
            return unit().生命值_当前值 > share * unit().生命值_上限值;
        };
        if (above(0.75f)) return whole;
        if (above(0.45f)) return worn;
        return above(0.25f) ? badly_worn : failing;
    }

    void show_wear() {
        stage() = wear();
        for (std::string_view slot : {"车身", "车顶"}) figure().show(slot, std::min(wear(), badly_worn));
    }

    void run_over(Unit& victim) {
        // Even a hit of 0 would set off spikes and baits, so none is sent while the game is paused.
        if (game_speed() <= 0) return;
        Unit& self = unit();
        flash(victim);
        if (in_state("walk_death") && victim.特性_扎破轮胎 && !self.状态_无法移动) {
            hurt(object(), victim, self.boosted_damage(), crushing);
            burst_tyres();
            self.生命值_当前值 -= 500;
            return;
        }
        hurt(object(), victim, self.boosted_damage() * attack_pace() * frame_time, crushing);
        if (!alive(victim)) play_one(音效_碾碎);
    }

    void burst_tyres() {
        play_one(音效_爆胎);
        unit().状态_无法移动 = true;
    }

    void fall_apart() {
        play_one(音效_死亡);
        burst_into({掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3});
        stage() = wrecked;
    }
};
REGISTER_COMPONENT(AI_大篷车僵尸ai);

}  // namespace hedgerow

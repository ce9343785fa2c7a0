/*
 * Drives a zombie through two sets of states, chosen by the wear of its armour. The health check
 * counts 受伤 down and runs the base check; check_armour() turns lost armour into stages, and stage
 * 3 bursts the can. The state machine handles the canned walk and attack itself and leaves other
 * states to the base. Both canned states go back through "stand" when the can fails, and
 * next_manner() then picks the plain set.
 */
#include "units/zombies/armoured_walker.h"

namespace hedgerow {

/// Rushes along harmlessly inside a can; once that bursts it walks and bites, with the lid for a hat.
class AI_垃圾桶僵尸ai final : public ArmouredWalker {
public:
    const Template* 掉落物_盖子 = nullptr;
    const Template* 掉落物_碎片1 = nullptr;
    const Template* 掉落物_碎片2 = nullptr;
    const Template* 掉落物_碎片3 = nullptr;
    const Template* 掉落物_碎片4 = nullptr;
    const Template* 掉落物_碎片5 = nullptr;
    Clips 音效_铁桶;
    /// Seconds for which it still cowers in the can instead of setting off.
    float 受伤 = 0;

    AI_垃圾桶僵尸ai() : ArmouredWalker(lid) {}

    void 行动_生命值检测() override {
        if (受伤 > 0) 受伤 -= game_time_step();
        ArmouredWalker::行动_生命值检测();
    }

    void 行动_状态机() override {
        // May change the state, so the canned states are tested after it.
        choose_state();
        if (in_state(canned.walk)) return rush();
        if (in_state(canned.attack)) return cower();
        act_out_state();
    }

    void 响应_事件响应(std::string_view event) override {
        // Stops the rush for part of the stride, as rush() multiplies its speed by this rate.
        if (event == "WALK0") 移动速率 = 0;
        ArmouredWalker::响应_事件响应(event);
    }

    void 事件响应_伤害(const Hit& hit) override { clang_on_armour(hit, 音效_铁桶); }

    FIELDS(ArmouredWalker, 掉落物_盖子, 掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5,
           音效_铁桶, 受伤)

private:
    static constexpr Manner canned{"stand", "walk_t", "attack_t"};
    static constexpr std::string_view body = "桶身体";
    static constexpr std::string_view lid = "桶盖";

    /// What each stage of wear shows, and at what share of the armour it begins.
    static constexpr struct {
        float share;
        std::string_view slot;
        int display;
    } wear[] = {{0.75f, body, 1}, {0.5f, body, 2}, {0.25f, body, -1},
                {0.175f, lid, 1}, {0.1f, lid, 2},  {0, lid, -1}};
    static constexpr int burst_stage = 3;
    static constexpr int bare_stage = 6;

    bool unburst() const { return unit().防具_临界状态 < burst_stage; }
    bool can_holds() const { return unit().防具_当前值 > 0 && unburst(); }

    // Follows the state it is in, while next_manner() follows the can. The two differ between the
    // burst and the return to "stand".
    const Manner& manner() const override { return in_state(canned.walk, canned.attack) ? canned : plain; }
    const Manner& next_manner() const override { return can_holds() ? canned : plain; }

    void rush() {
        if (unit().特征_无法移动 || !can_holds()) return enter("stand");
        if (受伤 > 0) return enter(canned.attack);
        advance(3.5f * 移动速率);
    }

    void cower() {
        // With a target it stays down for as long as the can holds; without one, until 受伤 runs
        // out.
        const bool stays = target() ? can_holds() : 受伤 > 0 && unburst();
        if (unit().特征_无法攻击 || !stays) enter("stand");
    }

    void check_armour() override {
        Unit& self = unit();
        int& stage = self.防具_临界状态;
        // A loop, since one hit can pass several stages. With a limit of 1000 and 200 left, it
        // passes 750, 500 and 250, so the can bursts at stage 3, while the lid stays unmarked
        // until 175.
        while (stage >= 0 && stage < bare_stage && self.防具_当前值 <= wear[stage].share * self.防具_上限值) {
            figure().show(wear[stage].slot, wear[stage].display);
            ++stage;
            if (stage == burst_stage) burst();
            if (stage == bare_stage) lose_armour();
        }
    }

    void burst() {
        Unit& self = unit();
        figure().show("桶内部", -1);
        play_one(音效_断肢);
        burst_into({掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5});
        self.判断_厚度 = 0;
        self.判断_体型 = 1;
        self.防具_修正_穿刺抗性 = 0.75f;
        self.防具_特性_穿透抵挡 = false;
        self.防具_特性_免疫冰冻 = false;
    }

    void lose_armour() override { shed_armour(掉落物_盖子); }
};
REGISTER_COMPONENT(AI_垃圾桶僵尸ai);

}  // namespace hedgerow

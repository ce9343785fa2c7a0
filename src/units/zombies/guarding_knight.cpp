/*
 * Adds a repeating ward to the Bruiser's melee behaviour. The state step runs the countdown 间隔 and
 * the targeting step spends it: once it has run out, allies from the three rows who pass the range
 * test get the ward. The swing and the loss of the head replace the inherited ones.
 */
#include "projectiles/marked_status.h"
#include "units/zombies/bruiser.h"

namespace hedgerow {

/// Cuts with a glaive, and once a second wards itself and the allies around it against physical harm.
class AI_黑暗骑士僵尸ai final : public Bruiser {
public:
    const Template* 掉落物_碎片1 = nullptr;
    const Template* 掉落物_碎片2 = nullptr;
    const Template* 掉落物_碎片3 = nullptr;
    const Template* 掉落物_碎片4 = nullptr;
    const Template* 掉落物_身体 = nullptr;
    const Template* 物体_BUFF = nullptr;
    /// Until it next renews the ward.
    float 间隔 = 1;

    void 行动_状态机() override {
        // Counts at the attack pace, so whatever slows its swings also delays the ward.
        if (间隔 > 0) 间隔 -= frame_time * attack_pace();
        Bruiser::行动_状态机();
    }

    void 行动_目标集判断() override {
        // In row 0 it neither picks targets nor wards, though the countdown still runs.
        if (unit().判断_行 == 0) return;
        Bruiser::行动_目标集判断();
        if (间隔 > 0) return;
        间隔 = 1;
        for (Unit* other : three_rows(unit().判断_行)) {
            if (判断_目标判断_范围(*other)) ward.give(*other, 物体_BUFF);
        }
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return open_ally(self, data) && !data.特性_非实体单位 && gap(self, data) <= 2.25f * self.reach() &&
               within_one_row(self, data);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "WALK2") {
            移动速率 = 0;
        } else if (event != "DEATH_SOUND") {
            Bruiser::响应_事件响应(event);
        }
    }

    FIELDS(Bruiser, 掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_身体, 物体_BUFF, 间隔)

private:
    // Two seconds outlast the one-second countdown, so at normal pace the ward is renewed before
    // it lapses.
    static constexpr MarkedStatus ward{
        .name = "黑暗骑士守护", .timer = &Unit::状态_黑暗骑士守护, .seconds = 2, .height = 0.25f};

    void attack() override {
        if (!has_head()) return;
        play_one(音效_攻击);
        if (target()) strike(object(), *target(), unit().boosted_damage(), {切割, 物理, 常规近战});
    }

    void lose_head() override {
        figure().show("头部", -1);
        play_one(音效_断肢);
        // Signed by facing: size 2 facing -1 gives -1.5, and the negated offset puts pieces 2 and
        // 3 on the other side.
        const float ahead = 0.75f * unit().属性修正_尺寸 * unit().判断_当前方向;
        drop_fresh(掉落物_碎片1, 2.6f, ahead);
        drop_fresh(掉落物_碎片2, 3.2f, -ahead);
        drop_fresh(掉落物_碎片3, 2.6f, -ahead);
        drop_fresh(掉落物_碎片4, 3.2f, ahead);
        drop_fresh(掉落物_身体, 2.5f);
        drop_fresh(掉落物_头部, 2.9f);
    }
};
REGISTER_COMPONENT(AI_黑暗骑士僵尸ai);

}  // namespace hedgerow

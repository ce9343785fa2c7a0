/*
 * Drives a walking plant through its states: the opening redy leads to stand, and stand turns into
 * walk when movement is allowed. Biting is separate from this: attack() sweeps three rows by
 * itself, without a held target, and a victim that dies under a bite gives back health.
 */
#include <algorithm>

#include "battlefield/camera_shake.h"
#include "platform/scene/world.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// Walks down its row without a pause, biting across three rows and swallowing what it kills.
class AI_贪食茄巨兽ai final : public Plant {
public:
    const Template* 特效_治疗 = nullptr;
    Clips 音效_攻击;
    Clips 音效_脚步;
    Clips 音效_治疗;

    FIELDS(Plant, 特效_治疗, 音效_攻击, 音效_脚步, 音效_治疗)

private:
    static constexpr float health_per_meal = 500;

    std::string_view first_state() const override { return "redy"; }

    void 行动_生命值检测() override {
        if (!alive(unit())) enter("death");
    }

    void 行动_状态机() override {
        const Unit& self = unit();
        if (self.特征_无法移动) {
            // Being held only ends the walk. Once freed it is found in stand, and sets off again
            // from there.
            if (in_state("walk")) enter("stand");
        } else {
            if (in_state("stand")) 状态改变_移动();
            if (in_state("walk")) advance();
        }
        face_forward();
    }

    void 状态改变_移动() {
        if (!target()) enter("walk");
    }

    void advance() {
        // The facing is the sign of the step, so -1 walks it towards smaller x.
        object().move_by({unit().判断_当前方向 * unit().移动_移动速度 * move_pace() * frame_time, 0});
    }

    /// It holds no target: its stride alone times its bites.
    void 行动_目标集判断() override {}

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        // The bite goes further than the reach: a reach of 2 allows a gap of up to 3.
        return open_enemy(self, data) && in_front(self, data, data.判断_厚度) &&
               gap(self, data) <= 1.5f * self.reach() && within_one_row(self, data);
    }

    void attack() override {
        play_one(音效_攻击);
        for (Unit* other : three_rows(unit().判断_行)) {
            if (!判断_目标判断(*other)) continue;
            strike(object(), *other, unit().boosted_damage(), {切割, 物理, 啃食近战});
            // Survivors bring no health, while each death counts on its own, so two in one sweep
            // add up to 1000.
            if (!alive(*other)) swallow(*other);
        }
    }

    void swallow(Unit& victim) {
        Unit& self = unit();
        victim.状态_被吞噬 = 1;
        // Healing stops at the limit: 2800 of 3000 becomes 3000, not 3300.
        self.生命值_当前值 = std::min(self.生命值_当前值 + health_per_meal, self.生命值_上限值);
        play_one(音效_治疗);
        spawn(特效_治疗, self.position() + Vec2{0, self.判断_高度});
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "REDY") {
            shake_camera(0.2f);
            play_one(音效_脚步);
        }
        if (event == "REDY_END") enter("stand");
        Plant::响应_事件响应(event);
    }

    std::optional<float> animation_speed() const override {
        if (in_state("walk")) return unit().per_size(move_pace()) * dice().between(1.0f, 1.1f);
        return (in_state("death") ? pace() : move_pace()) * wobble();
    }
};
REGISTER_COMPONENT(AI_贪食茄巨兽ai);

}  // namespace hedgerow

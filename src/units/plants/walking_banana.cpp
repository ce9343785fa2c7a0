#include "units/plants/melee_plant.h"
#include "units/plants/taps.h"

namespace hedgerow {

/// Paces its row from border to border, treading small enemies flat and biting the rest; a tap halts it.
class AI_霸王蕉ai final : public Plant {
public:
    Clips 音效_攻击;
    Clips 音效_脚步;
    float 移动速率 = 0;  ///< The gait, set by the walk's frame events.

    /// Bite: the nearest in front, except what it would rather tread on.
    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data) && !(can_tread(data) && !self.特征_无法移动) &&
               in_front(self, data, data.判断_厚度) && gap(self, data) <= self.reach() * bite_reach &&
               same_row(self, data) && nearer_than_held(self, data);
    }

    bool 判断_目标判断_碰撞(const Unit& data) const {
        const Unit& self = unit();
        return open_enemy(self, data, underfoot) && data.判断_体型 <= 1 && !data.特性_免疫碾压秒杀 &&
               in_front(self, data, data.判断_厚度) && gap(self, data) <= self.reach() &&
               same_row(self, data) && nearer_than_held(self, data);
    }

    /// The scan runs on engine time, so nothing is trodden on while the game stands still.
    void 行动_目标集判断() override {
        if (unit().判断_行 == 0) return;
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (in_state("walk") && game_speed() > 0 && 判断_目标判断_碰撞(*other)) other->生命值_当前值 = 0;
            if (判断_目标判断(*other)) unit().判断_当前目标 = other;
        }
    }

    void 行动_生命值检测() override {
        if (!alive(unit())) enter("death");
    }

    void 行动_状态机() override {
        Unit& self = unit();
        if (tapped(self)) self.状态_无法移动 = !self.状态_无法移动;
        if (!in_state("attack")) drop_lost_target();

        const bool was_standing = in_state("stand");
        const bool was_walking = in_state("walk");
        if (!self.特征_无法攻击 && (was_standing || was_walking)) 状态改变_攻击();
        if (!self.特征_无法移动 && was_standing) 状态改变_移动();
        if (!was_walking) 移动速率 = 0;

        if (in_state("walk")) {
            if (self.特征_无法移动 || (self.特征_无法攻击 && target())) return enter("stand");
            object().move_by(
                {self.判断_当前方向 * self.移动_移动速度 * 移动速率 * move_pace() * frame_time, 0});
        } else if (in_state("attack") && self.特征_无法攻击) {
            enter("stand");
        }
    }

    void 状态改变_攻击() override {
        if (target() && !in_state("attack")) restart("attack");
    }

    void 状态改变_移动() {
        if (!target()) enter("walk");
    }

    /// It turns back at either border of the map.
    void 行动_动画更新() override {
        Unit& self = unit();
        if (self.x() < game_manager().地图左边界) self.判断_前进方向 = 1;
        if (self.x() > game_manager().地图右边界) self.判断_前进方向 = -1;
        face_forward();
        Plant::行动_动画更新();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK") bite();
        if (event == "ATTACK_END") enter("stand");
        if (event == "B" || event == "DEATH_SOUND") play_one(音效_脚步);
        if (event == "WALK0") 移动速率 = 0;
        if (event == "WALK1") 移动速率 = 1;
        if (event == "WALK2") 移动速率 = 0.5f;
        if (event == "DEATH") object().destroy();
    }

    FIELDS(Plant, 音效_攻击, 音效_脚步, 移动速率)

private:
    static constexpr float bite_reach = 1.5f;
    static constexpr Stances underfoot{地面, 低矮};

    /// Small enough to be trodden flat, and on the ground.
    static bool can_tread(const Unit& other) {
        return other.判断_体型 <= 1 && other.判断_碰撞类型 != 低空 && !other.特性_免疫碾压秒杀;
    }

    void bite() {
        play_one(音效_攻击);
        if (Unit* victim = target()) strike(object(), *victim, unit().boosted_damage(), plant_bite);
    }

    std::optional<float> animation_speed() const override {
        const Unit& self = unit();
        if (in_state("walk")) return move_pace() / self.属性修正_尺寸 * dice().between(1, 1.1f);
        if (in_state("death")) return pace() * wobble();
        return Plant::animation_speed();
    }
};
REGISTER_COMPONENT(AI_霸王蕉ai);

}  // namespace hedgerow

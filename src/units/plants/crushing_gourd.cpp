#include <algorithm>

#include "battlefield/camera_shake.h"
#include "units/plants/explosive.h"

namespace hedgerow {

/// Leaps onto the nearest enemy of its row, ahead or behind, and crushes all that stand there.
class AI_窝瓜ai final : public Plant {
public:
    Clips 音效_准备攻击;
    Clips 音效_攻击;
    Vec2 位置;          ///< Where it flies to.
    bool 移动 = false;  ///< It is flying.
    bool 攻击 = false;  ///< It has taken off, and no longer turns.

    FIELDS(Plant, 音效_准备攻击, 音效_攻击, 位置, 移动, 攻击)

private:
    void start() override {
        // A save made in mid-leap puts it back in its own cell.
        if (unit().无尽创建) object().set_position(unit().初始位置);
        位置 = unit().position();
        Plant::start();
    }

    /// Its first scan does not wait its turn, as it is often planted at the last moment.
    void schedule_scan() override {
        call_every(0, game_manager().检测_时间间隔, [this] { 行动_目标集判断(); });
        game_manager().stagger_next_scan();
    }

    void 行动_生命值检测() override {
        if (in_state("stand")) Plant::行动_生命值检测();
    }

    void 行动_状态机() override {
        drop_lost_target();
        if (!攻击) face_target();
        if (!unit().特征_无法攻击 && in_state("stand")) 状态改变_攻击();
        charge();
        if (!in_state("attack")) return;
        unit().特征_无敌 = true;
        if (移动) fly();
        if (target()) 位置 = target()->position();
    }

    void 状态改变_攻击() override {
        if (target() && !in_state("attack")) restart("attack");
    }

    void 行动_目标集判断() override {
        if (charged()) take_each_target();
    }

    bool is_crushable(const Unit& other) const {
        return other.above_critical() && hostile(unit(), other) && detectable(other) &&
               stands(other, above_ground) && same_row(unit(), other);
    }

    bool 判断_目标判断(const Unit& data) const override {
        return is_crushable(data) && within_reach(unit(), data) && nearer_than_held(unit(), data);
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        return is_crushable(data) && distance(unit(), data) <= 2 * unit().属性修正_尺寸;
    }

    void face_target() {
        if (!target()) return face_forward();
        unit().判断_当前方向 = unit().x() > target()->x() ? -1 : 1;
    }

    void fly() {
        const Vec2 here = unit().position();
        const float step = unit().移动_移动速度 * game_time_step();
        const float way_left = distance(here, 位置);
        object().set_position(way_left > std::max(step, 0.0f) ? lerp(here, 位置, step / way_left) : 位置);
    }

    void take_off() {
        unit().判断_碰撞类型 = 飞行;
        移动 = 攻击 = true;
    }

    void crush() {
        Unit& self = unit();
        self.生命值_当前值 = 0;
        self.spent = true;
        for (Unit* other : units_in_row(self.判断_行)) {
            if (!判断_目标判断_范围(*other)) continue;
            strike(object(), *other, self.攻击_伤害值, {钝伤, 物理, 范围伤害}, other->防具_特性_仅前端保护);
        }
        self.判断_碰撞类型 = 地面;
        if (self.判断_在水中) {
            self.特性_可下水 = false;
        } else {
            shake_camera(0.2f);
            play_one(音效_攻击);
        }
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ZB") play_one(音效_准备攻击);
        if (event == "WALK1") take_off();
        if (event == "WALK0") 移动 = false;
        if (event == "ATTACK") crush();
        UnitBehaviour::响应_事件响应(event);
    }

    int draw_offset() const override { return 攻击 ? 100 : 0; }
};
REGISTER_COMPONENT(AI_窝瓜ai);

}  // namespace hedgerow

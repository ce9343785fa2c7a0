/*
 * Each frame the state machine drops a lost target, chooses a state and acts it out. State names
 * come from manner() and next_manner(), so derived zombies can reuse the logic with their own
 * animations. Animation events feed back into it: they set the gait of the walk and time the
 * "ATTACK" hits, while the damage of a bite flows every frame.
 */
#include "units/zombies/zombie.h"

#include "battlefield/debris.h"
#include "platform/scene/world.h"

namespace hedgerow {

void Zombie::行动_生命值检测() {
    if (!alive(unit())) enter("death");
}

void Zombie::行动_状态机() {
    choose_state();
    act_out_state();
}

void Zombie::choose_state() {
    const Unit& self = unit();
    drop_lost_target();

    // All three go by the state that the frame began with.
    const bool was_standing = in_state(manner().stand);
    const bool was_walking = in_state(manner().walk);
    // As written here, the attack change needs a target and the walking change needs none, so at
    // most one of the two takes effect.
    if (!self.特征_无法攻击 && (was_standing || was_walking)) 状态改变_攻击();
    if (!self.特征_无法移动 && was_standing) 状态改变_移动();
    // A walk entered in this frame also starts at 0, and moves only once an event of its animation
    // raises the gait.
    if (!was_walking) 移动速率 = 0;
}

void Zombie::act_out_state() {
    const Unit& self = unit();
    if (in_state(manner().walk)) {
        if (held_up()) return halt();
        step_forward();
    } else if (in_state(manner().attack)) {
        // A biter stops as soon as its target is gone, while a swinger carries on to "ATTACK_END".
        if (self.特征_无法攻击 || (!target() && !swings())) return halt();
        if (!swings()) keep_attacking();
    }
}

void Zombie::状态改变_攻击() {
    if (!target()) return;
    // Restarting plays the swing from its beginning; the state check keeps a running swing from
    // being cut short.
    if (swings() && !in_state(next_manner().attack)) return restart(next_manner().attack);
    enter(next_manner().attack);
}

void Zombie::状态改变_移动() {
    if (!target()) enter(next_manner().walk);
}

void Zombie::advance(float gait) {
    object().move_by({unit().判断_当前方向 * unit().移动_移动速度 * gait * move_pace() * frame_time, 0});
}

void Zombie::bite(float strength) {
    // Even a bite of 0 would charm, curse or teleport, so none is sent while the game is paused.
    if (!has_head() || game_speed() <= 0) return;
    // Needs a held target: act_out_state() halts a biter without one before it gets here.
    Unit& victim = *target();
    hurt(object(), victim, unit().boosted_damage() * strength * attack_pace() * frame_time,
         {切割, 物理, 啃食近战});
    if (!alive(victim)) play_one(音效_吞噬);
}

void Zombie::attack() {
    if (!target() || !has_head()) return;
    play_one(target()->判断_障碍物 ? 音效_攻击障碍 : 音效_攻击);
    flash(*target());
}

void Zombie::行动_动画更新() {
    face_forward();
    UnitBehaviour::行动_动画更新();
}

std::optional<float> Zombie::animation_speed() const {
    if (in_state(manner().stand)) return move_pace() * wobble();
    if (in_state(manner().walk)) return walk_animation_speed();
    if (in_state(manner().attack)) return attack_pace() * wobble();
    if (in_state("death")) return pace() * wobble();
    return std::nullopt;
}

bool Zombie::判断_目标判断(const Unit& data) const {
    return blocks_its_way(data, within_sight);
}

bool Zombie::blocks_its_way(const Unit& data, Stances stances) const {
    const Unit& self = unit();
    return open_enemy(self, data, stances) && in_front(self, data, data.判断_厚度) &&
           within_reach(self, data) && same_row(self, data) && nearer_than_held(self, data);
}

bool Zombie::beside_target(const Unit& data, float radius) const {
    return target() && &data != target() && gap(*target(), data) <= radius && same_row(unit(), data);
}

bool Zombie::reaches_stage(int stage, float share) {
    Unit& self = unit();
    // With a critical value of 100 and a limit of 300, a share of 0.5 gives 200 and a share of 0
    // gives 100.
    const float threshold = self.生命值_临界值 + share * (self.生命值_上限值 - self.生命值_临界值);
    // A stage can only follow the one just before it, so callers must ask in rising order. Each
    // stage answers true once, which keeps pieces from dropping twice.
    const bool reached = self.生命值_临界状态 == stage - 1 && self.生命值_当前值 <= threshold;
    if (reached) self.生命值_临界状态 = stage;
    return reached;
}

void Zombie::响应_事件响应(std::string_view event) {
    if (event == "ATTACK") attack();
    if (event == "ATTACK_END" && swings()) enter(manner().stand);
    if (event == "WALK1") 移动速率 = 1;
    if (event == "WALK2") 移动速率 = 0.2f;
    if (event == "DEATH_SOUND") play_one(音效_倒地);
    UnitBehaviour::响应_事件响应(event);
}

void Zombie::drop(const Template* piece, float height, float aside) const {
    const Unit& self = unit();
    if (auto* falling = spawn<Data_掉落物主属性>(piece, self.position())) {
        falling->toss_from(self, height, {self.属性修正_尺寸 * facing(), self.属性修正_尺寸});
        falling->图像->move_by({aside, 0});
    }
}

void Zombie::drop_fresh(const Template* piece, float height, float aside) const {
    if (!unit().无尽创建) drop(piece, height, aside);
}

void Zombie::burst_into(std::initializer_list<const Template*> pieces) const {
    for (const Template* piece : pieces) {
        // Drawn in its own statement because C++ leaves the order of evaluating arguments open;
        // this fixes which draw comes first.
        const float aside = dice().between(-1.5f, 1.5f);
        drop_fresh(piece, dice().between(1, 2), aside);
    }
}

void Zombie::tear_off(std::initializer_list<std::string_view> slots) {
    for (std::string_view slot : slots) pin_display(slot, -1);
}

}  // namespace hedgerow

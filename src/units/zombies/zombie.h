#pragma once

#include <initializer_list>

#include "units/unit_behaviour.h"

namespace hedgerow {

/// The skeleton of a zombie: it walks along its row, stops at the nearest enemy in front and bites it.
class Zombie : public UnitBehaviour {
public:
    Clips 音效_攻击;
    Clips 音效_攻击障碍;
    Clips 音效_吞噬;
    Clips 音效_倒地;
    /// The gait: the share of its speed that the walk animation's events allow at this moment.
    float 移动速率 = 0;

    /// Unless overridden, it is whole until it dies.
    void 行动_生命值检测() override;
    void 行动_状态机() override;
    void 行动_动画更新() override;
    bool 判断_目标判断(const Unit& data) const override;
    void 行动_目标集判断() override { take_each_target(); }
    void 响应_事件响应(std::string_view event) override;
    virtual void 状态改变_攻击();
    virtual void 状态改变_移动();

    FIELDS(UnitBehaviour, 音效_攻击, 音效_攻击障碍, 音效_吞噬, 音效_倒地, 移动速率)

protected:
    /// The names of the three everyday states in one manner of moving: enraged, swimming, carrying something.
    struct Manner {
        std::string_view stand;
        std::string_view walk;
        std::string_view attack;
    };
    static constexpr Manner plain{"stand", "walk", "attack"};

    /// The manner of the present state, which the state machine and the animation speeds go by.
    virtual const Manner& manner() const { return plain; }
    /// The manner in which it next sets off or attacks.
    virtual const Manner& next_manner() const { return manner(); }

    /// It attacks in single swings instead of biting: each starts its animation afresh, does nothing between
    /// its frame events, and runs on to "ATTACK_END" even when the target has gone.
    virtual bool swings() const { return false; }
    /// Falls back to standing.
    virtual void halt() { enter(manner().stand); }
    /// A frame of walking.
    virtual void step_forward() { advance(移动速率); }
    /// A frame of attacking a held target.
    virtual void keep_attacking() { bite(); }
    /// What it does on "ATTACK".
    virtual void attack();
    /// Without its head it goes on chewing, to no effect.
    virtual bool has_head() const { return true; }
    std::optional<float> animation_speed() const override;

    // The two halves of the state machine.
    /// Lets go of a lost target, then sets off or turns to attack.
    void choose_state();
    /// Walks or attacks for a frame, or falls back to standing when it cannot.
    void act_out_state();

    /// The ordinary target test, for enemies in these stances.
    bool blocks_its_way(const Unit& data, Stances stances) const;
    /// Another unit of its row, no further than `radius` from the held target.
    bool beside_target(const Unit& data, float radius) const;
    /// It cannot walk, or stands before a target that it cannot attack.
    bool held_up() const { return unit().特征_无法移动 || (unit().特征_无法攻击 && target()); }
    /// Moves on to `stage` from the one before, once no more than `share` of its health above critical is
    /// left.
    bool reaches_stage(int stage, float share);

    /// Moves one frame at `gait` times its speed.
    void advance(float gait);
    /// One frame's share of its damage per second, times `strength`.
    void bite(float strength = 1);
    /// The way it faces; before its first animation update, the way it is about to.
    float facing() const { return unit().判断_当前方向 != 0 ? unit().判断_当前方向 : unit().判断_前进方向; }
    /// Tosses a falling piece from `height` body sizes up, and `aside` world units to the right.
    void drop(const Template* piece, float height, float aside = 0) const;
    /// As `drop`, but not what a unit rebuilt from the endless save had lost before.
    void drop_fresh(const Template* piece, float height, float aside = 0) const;
    /// As `drop_fresh`, each from a random spot on a bulky body.
    void burst_into(std::initializer_list<const Template*> pieces) const;
    /// Hides the slots for good.
    void tear_off(std::initializer_list<std::string_view> slots);
    float walk_animation_speed() const { return unit().per_size(move_pace()) * wobble(); }
};

}  // namespace hedgerow

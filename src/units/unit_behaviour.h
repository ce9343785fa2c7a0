#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "battlefield/game_manager.h"
#include "battlefield/messaging.h"
#include "battlefield/targeting.h"
#include "platform/animation/armature.h"
#include "platform/core/dice.h"

namespace hedgerow {

/// What every plant and zombie does each frame; the unit record beside it holds the facts.
class UnitBehaviour : public Component {
public:
    Handle<Unit> Data_主属性;
    /// The state whose animation was started last.
    std::string 状态机_当前动画;

    // The four steps of a frame, in their order.
    /// Unless overridden, a unit without health simply vanishes.
    virtual void 行动_生命值检测();
    virtual void 行动_状态机() {}
    virtual void 行动_动画更新();
    virtual void 行动_层更新();

    /// May the candidate be this unit's target now?
    virtual bool 判断_目标判断(const Unit& /*data*/) const { return false; }
    /// The scan for a target, ten times a second on engine time.
    virtual void 行动_目标集判断() {}
    /// A frame event of its animation.
    virtual void 响应_事件响应(std::string_view event);

    void start() override;
    void update() override;

    FIELDS(Component, Data_主属性, 状态机_当前动画)

protected:
    // What a kind may change.
    virtual void schedule_scan();
    virtual std::string_view first_state() const { return "stand"; }
    /// The time scale of the present state's animation; left as it is when empty.
    virtual std::optional<float> animation_speed() const = 0;
    virtual int draw_offset() const { return 0; }
    /// May the target that it holds stay its target?
    virtual bool keeps_target(const Unit& held) const { return 判断_目标判断(held); }

    Unit& unit() const { return *Data_主属性; }
    Armature& figure() const { return *unit().Data_Arm; }
    Unit* target() const { return unit().判断_当前目标; }

    // States.
    const std::string& state() const { return unit().状态机_状态; }
    template <class... Names>
    bool in_state(Names... names) const {
        return ((state() == std::string_view(names)) || ...);
    }
    void enter(std::string_view next) { unit().状态机_状态 = next; }
    /// Enters the state and plays its animation from the start, even if that was the last one played.
    void restart(std::string_view next);
    void face_forward() { unit().判断_当前方向 = unit().判断_前进方向; }

    // Paces: the game speed times the unit's own.
    float pace() const { return unit().属性修正_全局速度 * game_speed(); }
    float move_pace() const { return unit().属性修正_全局速度 * unit().属性修正_移动速度 * game_speed(); }
    float attack_pace() const { return unit().属性修正_全局速度 * unit().属性修正_攻击速度 * game_speed(); }
    /// A fresh factor that keeps neighbours from moving in step.
    static float wobble() { return dice().between(0.8f, 1.2f); }

    // The charge between attacks.
    bool charged() const { return unit().攻击_间隔 >= unit().攻击_间隔上限; }
    virtual void charge();

    // Targets.
    void drop_lost_target();
    /// Takes the first listed unit of its row that passes the target test.
    void take_first_target();
    /// Takes every one that passes in turn, so that a test for being nearer ends on the nearest.
    void take_each_target();
    // The same among other units than those of its row.
    void take_first_target(const std::vector<Unit*>& candidates);
    void take_each_target(const std::vector<Unit*>& candidates);

    // Looks.
    /// 0 above two thirds of the way from critical to full health, 1 above one third, else 2.
    int health_band() const;
    /// Shows the armour's wear on the slots, one way; true in the one call in which it is used up.
    bool wear_armour(std::initializer_list<std::string_view> slots);
    bool wear_armour(std::string_view slot) { return wear_armour({slot}); }
    /// Shows a display that no animation may change; -1 hides the slot.
    void pin_display(std::string_view slot, int index);
    /// Rings when a strike or shot meets armour that still lasts.
    void clang_on_armour(const Hit& hit, const Clips& clangs) const;
};

}  // namespace hedgerow

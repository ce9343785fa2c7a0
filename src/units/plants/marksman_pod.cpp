/*
 * Scans all rows for the toughest enemy, aims at it in one of three directions and damages it
 * directly when the attack event comes. The target's mark is renewed while the plant aims or
 * shoots, and other marksmen favour a marked enemy, so their fire gathers on it. A victim that
 * survives in good health gets the next shot sooner.
 */
#include "platform/scene/world.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// Picks the toughest enemy ahead in any row, marks it, and hits it without a shot having to fly.
class AI_狙击豌豆ai final : public Plant {
public:
    const Template* 物体_子弹 = nullptr;  ///< The sight of a hit.
    const Template* 物体_瞄准标志 = nullptr;
    Clips 音效_攻击;

    void 行动_状态机() override {
        drop_lost_target();
        face_forward();
        // The aiming states count as idle too; an attack can start from them as well as from
        // "stand".
        if (!unit().特征_无法攻击 && (in_state("stand") || aiming())) 状态改变_攻击();
        charge();

        if (shooting() && unit().特征_无法攻击) return restart("stand");
        if (target() && (aiming() || shooting())) mark(*target());
        // Chosen anew on each pass, so the aim follows a target that changes rows and falls back
        // to "stand" when it is lost.
        if (in_state("stand") || aiming()) enter(target() ? toward_target("redy") : "stand");
    }

    void 状态改变_攻击() override {
        // The target check has to come first, because toward_target() dereferences the target.
        if (target() && charged()) enter(toward_target("attack"));
    }

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return data.above_critical() && hostile(self, data) && detectable(data) &&
               stands(data, {地面, 低矮, 低空, 飞行}) && in_front(self, data) && rivals_held_target(data);
    }

    void 行动_目标集判断() override {
        // A held target is not reconsidered until it is dropped, and a plant in row 0 does not
        // scan.
        if (target() || unit().判断_行 == 0) return;
        for (Unit* candidate : all_rows()) {
            // The test compares with the target held so far, so the pick improves along the loop:
            // toughness 300, 500, 400 ends at 500, and equals go to the later one.
            if (判断_目标判断(*candidate)) unit().判断_当前目标 = candidate;
        }
    }

    void 响应_事件响应(std::string_view event) override {
        // Skips the base class, which would enter "stand". The level pose is enough here, since
        // the state machine turns it towards the target's row.
        if (event == "ATTACK_END") return restart(target() ? "redy" : "stand");
        Plant::响应_事件响应(event);
    }

    FIELDS(Plant, 物体_子弹, 物体_瞄准标志, 音效_攻击)

private:
    static float toughness(const Unit& enemy) { return enemy.生命值_当前值 + enemy.防具_当前值; }

    bool aiming() const { return in_state("redy", "redy_s", "redy_x"); }
    bool shooting() const { return in_state("attack", "attack_s", "attack_x"); }

    bool rivals_held_target(const Unit& enemy) const {
        const Unit* held = target();
        // A marked enemy beats the held one however weak it is, though a later candidate at least
        // as tough can still displace it.
        return enemy.状态_狙击豌豆瞄准标志 > 0 || !held || held == &enemy ||
               toughness(enemy) >= toughness(*held);
    }

    /// The variant of a state that points up the lawn, along the row or down the lawn.
    std::string toward_target(const std::string& level_state) const {
        if (same_row(unit(), *target())) return level_state;
        // Lower row numbers lie up the lawn: from row 3, a target in row 2 turns "redy" into
        // "redy_s".
        return level_state + (target()->判断_行 < unit().判断_行 ? "_s" : "_x");
    }

    void mark(Unit& enemy) const {
        // The bodiless refuse the status, and would get a new marker every frame.
        if (enemy.状态_狙击豌豆瞄准标志 <= 0 && !enemy.特性_非实体单位) {
            hang_marker(物体_瞄准标志, enemy, enemy.判断_身高);
        }
        // Given after the check above, which relies on the old value. The short time lets the mark
        // lapse soon after the aiming stops.
        give_status(enemy, "狙击豌豆瞄准标志", 0.1f);
    }

    void attack() override {
        drop_lost_target();
        // Does nothing if the target is still held; otherwise it finds a substitute, so that the
        // shot is not wasted.
        行动_目标集判断();
        discharge(/*jitter=*/0.2f);
        play_one(音效_攻击);
        if (target()) shoot(*target());
    }

    void shoot(Unit& enemy) {
        Unit& self = unit();
        // Read before the strike, which can change the armour.
        const bool has_bare_spot = enemy.partly_armoured();
        // Just the visible impact; the damage below lands even if nothing could be spawned.
        if (Object* impact =
                spawn(物体_子弹, enemy.position() + Vec2{0, enemy.判断_高度 + enemy.判断_身高})) {
            impact->set_scale({self.属性修正_尺寸 * self.判断_当前方向, self.属性修正_尺寸});
            impact->set_rotation(dice().between(0, 360));
        }
        strike(object(), enemy, self.boosted_damage(), {刺穿, 物理, 直线弹药}, has_bare_spot);
        // Overrides the discharge made earlier in attack(), so it must stay after it. A victim
        // killed or brought down to critical health leaves the charge near zero.
        if (enemy.above_critical()) self.攻击_间隔 = 1;
    }

    std::optional<float> animation_speed() const override {
        return (shooting() ? attack_pace() : move_pace()) * wobble();
    }
};
REGISTER_COMPONENT(AI_狙击豌豆ai);

}  // namespace hedgerow

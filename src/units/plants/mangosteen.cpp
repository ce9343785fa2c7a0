/*
 * Runs a melee plant through an opening and a closing animation. A target takes it from "stand" to
 * "qd", the QD event to "stand_mz", and from there it may attack. With the target gone it passes
 * through "sq", and the SQ event brings it back to "stand".
 */
#include "units/plants/melee_plant.h"

namespace hedgerow {

/// Opens for an enemy and strikes it, half through its armour, the harder the nearer and bigger it is.
class AI_山竹花ai final : public MeleePlant {
public:
    bool 判断_目标判断(const Unit& data) const override {
        return nearest_prey(unit(), data) && in_front(unit(), data);
    }

    void 行动_状态机() override {
        drop_lost_target();
        face_forward();
        if (!unit().特征_无法攻击) 状态改变_攻击();
        charge();
        if (in_state("stand") && target()) enter("qd");
        if (in_state("stand_mz") && !target()) enter("sq");
        // Being disabled in mid-attack drops it to "stand", so it has to open again before the
        // next strike.
        if (in_state("attack") && unit().特征_无法攻击) restart("stand");
    }

    void 状态改变_攻击() override {
        // The state machine calls this in whatever state the plant is, so this check keeps a
        // closed or half-open plant from attacking.
        if (in_state("stand_mz")) MeleePlant::状态改变_攻击();
    }

    void 响应_事件响应(std::string_view event) override {
        // Returns before the base class sees the event, as that would enter "stand" and skip the
        // closing animation.
        if (event == "ATTACK_END") return enter(target() ? "stand_mz" : "sq");
        if (event == "QD") enter("stand_mz");
        if (event == "SQ") enter("stand");
        MeleePlant::响应_事件响应(event);
    }

private:
    /// The bands are shares of its plain range, whatever its size.
    float closeness_factor(const Unit& prey) const {
        const float away = gap_in_x(unit(), prey);
        const float range = unit().攻击_范围;
        // For a range of 4, a gap of 0.8 gives 5, 1.5 gives 2.5, 3 gives 1, and 4 or more gives
        // 0.5.
        if (away < 0.25f * range) return 5;
        if (away < 0.5f * range) return 2.5f;
        return away < range ? 1 : 0.5f;
    }

    static float bulk_factor(const Unit& prey) {
        if (prey.判断_体型 >= 3) return 3;
        return prey.判断_体型 == 2 ? 2 : 1;
    }

    void attack() override {
        discharge(0.05f);
        play_one(音效_攻击);
        Unit* prey = target();
        if (!prey) return;
        // Damage 20 at factor 5 on a prey of size 2 makes 5 * 2 * 20 * 0.5 = 100 for each of the
        // two hits below.
        const float half = closeness_factor(*prey) * bulk_factor(*prey) * unit().boosted_damage() * 0.5f;
        constexpr HitKind pips{刺穿, 物理, 直线弹药};
        hurt(object(), *prey, half, pips);
        strike(object(), *prey, half, pips, /*pierces_armour=*/true);
    }
};
REGISTER_COMPONENT(AI_山竹花ai);

}  // namespace hedgerow

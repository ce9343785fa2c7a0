/*
 * Bursts once over three rows and then has to regrow: "ATTACK_END" leaves it in "stand_tz", a full
 * charge there starts "sz", and "SZ_END" brings "stand" back.
 */
#include "units/plants/plant.h"

namespace hedgerow {

/// Scatters its seeds over three rows, which stops whoever they hit, and stands bare until they regrow.
class AI_蒲公英ai final : public Plant {
public:
    Clips 音效_攻击;

    bool 判断_目标判断(const Unit& data) const override { return enemy_within(data, unit().reach()); }
    // A tenth wider than the reach for choosing a target, so that one who drifts off slightly
    // before the burst is still hit: a reach of 4 strikes out to 4.4.
    bool 判断_目标判断_范围(const Unit& data) const { return enemy_within(data, 1.1f * unit().reach()); }

    void 行动_目标集判断() override {
        if (charged() && unit().判断_行 != 0) take_first_target(three_rows(unit().判断_行));
    }

    void 响应_事件响应(std::string_view event) override {
        // Returning here keeps this event from the base handler, which gets all the others.
        if (event == "ATTACK_END") return enter("stand_tz");
        if (event == "SZ_END") enter("stand");
        Plant::响应_事件响应(event);
    }

    FIELDS(Plant, 音效_攻击)

private:
    bool enemy_within(const Unit& other, float reach) const {
        return open_enemy(unit(), other) && distance(unit(), other) <= reach && within_one_row(unit(), other);
    }

    void attack() override {
        discharge();
        play_one(音效_攻击);
        for (Unit* other : three_rows(unit().判断_行)) {
            if (!判断_目标判断_范围(*other)) continue;
            strike(object(), *other, unit().boosted_damage(), {爆炸, 物理, 范围伤害});
            if (!other->判断_Boss) give_status(*other, "蒲公英花粉", 4);
        }
    }

    void charge() override {
        // Tested before the base adds charge, so regrowth starts on the call after the one that
        // fills it.
        if (charged() && in_state("stand_tz")) enter("sz");
        Plant::charge();
    }

    std::optional<float> animation_speed() const override {
        return in_state("stand_tz", "sz") ? move_pace() * wobble() : Plant::animation_speed();
    }
};
REGISTER_COMPONENT(AI_蒲公英ai);

}  // namespace hedgerow

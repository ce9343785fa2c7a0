#include <map>

#include "units/zombies/caster.h"

namespace hedgerow {

/// Every so often stuns all units of the kind that its enemies have most of, anywhere on the lawn.
class AI_超新星僵尸ai final : public Caster {
public:
    Clips 音效_施法;

    void 行动_状态机() override {
        const std::string before = state();
        choose_state();
        // Setting off or turning to bite puts the spell off by a frame.
        if (ready_to_cast() && state() == before) enter("spell");
        charge();
        act_out_state();
    }

    FIELDS(Caster, 音效_施法)

private:
    static constexpr float stun_seconds = 5;

    void cast() override {
        play_one(音效_施法);
        const std::vector<Unit*> everyone = all_rows();
        const std::string_view kind = commonest_enemy(everyone);
        if (kind.empty()) return;
        for (Unit* other : everyone) {
            if (other->标签 == kind && !other->判断_Boss) give_status(*other, "超新星晕眩", stun_seconds);
        }
    }

    /// A tie goes to the kind that reached the count first.
    std::string_view commonest_enemy(const std::vector<Unit*>& units) const {
        std::map<std::string_view, int> counts;
        std::string_view commonest;
        int most = 0;
        for (const Unit* other : units) {
            if (!alive(*other) || !hostile(unit(), *other)) continue;
            if (++counts[other->标签] <= most) continue;
            ++most;
            commonest = other->标签;
        }
        return commonest;
    }

    void shed_arm() override {
        if (!unit().无尽创建) Caster::shed_arm();
    }

    void lose_head() override {
        Caster::lose_head();
        tear_off({"头盔"});
    }
};
REGISTER_COMPONENT(AI_超新星僵尸ai);

}  // namespace hedgerow

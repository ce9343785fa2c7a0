#include "units/plants/shooter.h"

namespace hedgerow {

/// Sees enemies on both sides, and shoots both ways whichever side they are on.
class AI_裂荚豌豆ai final : public Shooter {
    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_enemy(self, data) && distance(self, data) <= self.reach() && same_row(self, data);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_H") fire({.damage = unit().boosted_damage(), .backward = true});
        Shooter::响应_事件响应(event);
    }

    Launch next_shot() const override { return {.damage = unit().boosted_damage()}; }
};
REGISTER_COMPONENT(AI_裂荚豌豆ai);

}  // namespace hedgerow

#include "units/plants/cosmic_energy.h"
#include "units/plants/wall.h"

namespace hedgerow {

/// A wall that nothing crushes while it holds energy; its record turns heavy hits into a shield.
class AI_宇宙坚果ai final : public Wall {
public:
    void 行动_生命值检测() override {
        Unit& self = unit();
        figure().show("护盾", self.状态_宇宙坚果BUFF > 0 ? 0 : -1);
        light_lamps(self, {"灯1", "灯3", "灯2"});
        self.特性_免疫碾压秒杀 = has_energy(self);
        Wall::行动_生命值检测();
    }

private:
    void show_damage() override { change_look(unit(), health_band(), {"身体"}); }
};
REGISTER_COMPONENT(AI_宇宙坚果ai);

}  // namespace hedgerow

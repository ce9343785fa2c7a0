#include "units/plants/plant.h"

namespace hedgerow {

/// Lights the peas that pass it. Frost puts its flame out until well after the thaw.
class AI_火炬树桩ai final : public PassivePlant {
public:
    float 火焰冷却 = 0;  ///< Game seconds until the flame returns.

    void 行动_生命值检测() override {
        PassivePlant::行动_生命值检测();
        if (unit().状态_冰冻 > 0) 火焰冷却 = 10;
        if (火焰冷却 > 0) {
            火焰冷却 -= game_time_step();
            pin_display(flame, -1);
        }
        const bool lit = 火焰冷却 <= 0;
        if (lit) figure().set_controller(flame, "");
        unit().特性_点燃豌豆 = lit;
    }

    FIELDS(PassivePlant, 火焰冷却)

private:
    static constexpr std::string_view flame = "火焰1";
};
REGISTER_COMPONENT(AI_火炬树桩ai);

}  // namespace hedgerow

#include "units/plants/plant.h"

namespace hedgerow {

/// Carries plants on the water, and lets them drown when it goes.
class AI_睡莲ai final : public PassivePlant {
public:
    void 行动_动画更新() override {
        drop_the_departed();
        const Units& riders = unit().承载单位;
        if (riders.empty()) {
            enter("stand");
        } else {
            enter(riders.back()->判断_体型 > 1 ? "cz_fz" : "cz");
        }
        // Loaded, it is thinner than any rider, which is therefore bitten first.
        unit().判断_厚度 = riders.empty() ? 0.5f : -0.5f;
        PassivePlant::行动_动画更新();
    }

    void on_destroy() override {
        for (Unit* rider : unit().承载单位) {
            if (rider && !rider->特性_天生可下水) rider->特性_可下水 = false;
        }
    }

private:
    int draw_offset() const override { return -25; }
    std::optional<float> animation_speed() const override { return move_pace() * wobble(); }

    bool has_left(const Unit& rider) const { return distance(unit(), rider) > 1; }

    void drop_the_departed() {
        for (Unit* rider : unit().承载单位) {
            if (rider && has_left(*rider)) rider->判断_高度 = 0;
        }
        std::erase_if(unit().承载单位, [this](const Unit* rider) { return !rider || has_left(*rider); });
    }
};
REGISTER_COMPONENT(AI_睡莲ai);

}  // namespace hedgerow

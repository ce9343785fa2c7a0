#include "units/plants/wall.h"

namespace hedgerow {

/// The basic wall. Healing mends its shell, but a face that was once battered stays so.
class AI_坚果墙ai final : public Wall {
    void show_damage() override {
        if (!change_look(unit(), health_band(), {"身体1"}) || health_band() != crumbling) return;
        figure().show("嘴", 1);
        pin_display("左眼", 2);
        pin_display("左眼珠", 0);
    }
};
REGISTER_COMPONENT(AI_坚果墙ai);

}  // namespace hedgerow

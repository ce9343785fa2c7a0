#include "units/plants/wall.h"

namespace hedgerow {

/// The wall that nothing vaults over. Healing mends its shell, but not its face.
class AI_高坚果ai final : public Wall {
    void show_damage() override {
        if (!change_look(unit(), health_band(), {"身体1"}) || health_band() != crumbling) return;
        figure().show("嘴", 1);
        pin_display("眼睛", 2);
    }
};
REGISTER_COMPONENT(AI_高坚果ai);

}  // namespace hedgerow

#include "battlefield/camera_shake.h"
#include "units/plants/explosive.h"

namespace hedgerow {

/// Blows up the enemies around it in three rows.
class AI_樱桃炸弹ai final : public Explosive<InstantPlant> {
    void go_off() override {
        shake_camera(0.2f);
        blast_each(object(), three_rows(unit().判断_行), unit().boosted_damage(),
                   [this](const Unit& other) { return 判断_目标判断(other); });
    }
};
REGISTER_COMPONENT(AI_樱桃炸弹ai);

}  // namespace hedgerow

#include "projectiles/hot_shots.h"

namespace hedgerow {

/// The bamboo cannon's firecracker, which thaws its victim.
class BAI_竹笋炮子弹ai final : public Shot {
public:
    BAI_竹笋炮子弹ai() : Shot({.hit = {爆炸, 物理, 直线弹药}, .death_speed = 1.5f}) {}

private:
    void hit(Unit& enemy) override {
        thaw(enemy);
        Shot::hit(enemy);
    }
};
REGISTER_COMPONENT(BAI_竹笋炮子弹ai);

}  // namespace hedgerow

#include "projectiles/flammable_shot.h"
#include "projectiles/hot_shots.h"

namespace hedgerow {

/// A pea that goes off with a bang and thaws its victim.
class BAI_燃爆豌豆子弹ai final : public FlammableShot {
public:
    BAI_燃爆豌豆子弹ai() : FlammableShot({.hit = {爆炸, 物理, 直线弹药}}) {}

private:
    void hit(Unit& enemy) override {
        thaw(enemy);
        Shot::hit(enemy);
    }
};
REGISTER_COMPONENT(BAI_燃爆豌豆子弹ai);

}  // namespace hedgerow

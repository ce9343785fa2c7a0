#include "battlefield/game_manager.h"
#include "projectiles/shot.h"

namespace hedgerow {

/// The sea giant's wave, which washes over everything until it meets the bank or a tall blocker.
class BAI_深海巨尸子弹ai final : public Shot {
public:
    BAI_深海巨尸子弹ai()
        : Shot({.hit = {钝伤, 物理, 直线弹药}, .targets = {地面, 低矮, 伏地}, .spins = false}) {}

private:
    void fly() override {
        if (!over_water(object().position())) shot().spend();
        Shot::fly();
    }

    void hit(Unit& enemy) override {
        if (enemy.partly_armoured()) {
            hurt_armour(object(), enemy, shot().攻击_伤害值, traits().hit);
        }
        strike(object(), enemy, shot().攻击_伤害值, traits().hit);
        if (enemy.特性_跨越阻挡) shot().spend();
    }
};
REGISTER_COMPONENT(BAI_深海巨尸子弹ai);

}  // namespace hedgerow

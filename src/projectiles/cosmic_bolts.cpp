#include "projectiles/shot.h"

namespace hedgerow {

constexpr HitKind cosmic_bolt{元素, 能量, 直线弹药};

/// The cosmic apple's ordinary shot.
class BAI_宇宙苹果子弹ai final : public Shot {
public:
    BAI_宇宙苹果子弹ai() : Shot({.hit = cosmic_bolt, .spins = false}) {}
};
REGISTER_COMPONENT(BAI_宇宙苹果子弹ai);

/// The cosmic apple's big shot, which armour that covers only a part of its wearer pays for twice.
class BAI_宇宙苹果大子弹ai final : public Shot {
public:
    BAI_宇宙苹果大子弹ai() : Shot({.hit = cosmic_bolt, .animations = "zd_spell_", .spins = false}) {}

private:
    void hit(Unit& enemy) override {
        if (enemy.partly_armoured()) {
            hurt_armour(object(), enemy, shot().攻击_伤害值, cosmic_bolt);
        }
        Shot::hit(enemy);
    }
};
REGISTER_COMPONENT(BAI_宇宙苹果大子弹ai);

}  // namespace hedgerow

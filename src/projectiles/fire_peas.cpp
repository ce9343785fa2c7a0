#include "battlefield/game_manager.h"
#include "projectiles/hot_shots.h"

namespace hedgerow {

/// A burning pea, whose flame leaps ever weaker through those around its victim until a blocker stops it.
class FirePea : public SpreadingShot {
public:
    float 溅射伤害 = 20;  ///< Of the next leap.

    FIELDS(SpreadingShot, 溅射伤害)

protected:
    FirePea(HitKind direct, HitKind leap, float spread)
        : SpreadingShot({.hit = direct, .animations = "hzd_"}, spread), leap_(leap) {}

private:
    void hit(Unit& enemy) override {
        const bool blocked = enemy.blocks_piercing();
        Shot::hit(enemy);
        if (blocked) {
            shot().spend();
            figure().play("hzd_death");
            return;
        }
        thaw(enemy);
        leap_along_row();
    }

    void leap_along_row() {
        for (Unit* other : units_in_row(shot().判断_行)) {
            if (!判断_目标判断_范围(*other)) continue;
            if (other->blocks_piercing()) return;
            strike(object(), *other, 溅射伤害, leap_);
            溅射伤害 *= 0.75f;
            thaw(*other);
        }
    }

    HitKind leap_;
};

/// What an igniter makes of the basic pea.
class BAI_火焰豌豆子弹ai final : public FirePea {
public:
    BAI_火焰豌豆子弹ai() : FirePea({钝伤, 物理, 直线弹药}, {元素, 火焰, 范围伤害}, /*spread=*/1.5f) {}
};
REGISTER_COMPONENT(BAI_火焰豌豆子弹ai);

/// What an igniter makes of the blaze pea.
class BAI_燃爆豌豆火焰子弹ai final : public FirePea {
public:
    BAI_燃爆豌豆火焰子弹ai() : FirePea({爆炸, 火焰, 直线弹药}, {爆炸, 火焰, 范围伤害}, /*spread=*/2) {}
};
REGISTER_COMPONENT(BAI_燃爆豌豆火焰子弹ai);

}  // namespace hedgerow

#include "battlefield/game_manager.h"
#include "projectiles/hot_shots.h"

namespace hedgerow {

/// Bursts over its row at full strength, on its victim a second time, and burns through front-only armour.
class BAI_火龙果炮子弹ai final : public SpreadingShot {
public:
    BAI_火龙果炮子弹ai() : SpreadingShot({.hit = {爆炸, 火焰, 直线弹药}}, /*spread=*/2.5f) {}

private:
    void hit(Unit& enemy) override {
        shot().生命值_当前值 -= 1;
        burn(enemy, traits().hit);
        play_one(音效_攻击);
        for (Unit* other : units_in_row(shot().判断_行)) {
            if (判断_目标判断_范围(*other)) burn(*other, {元素, 火焰, 范围伤害});
        }
    }

    void burn(Unit& enemy, HitKind kind) {
        const float damage = shot().攻击_伤害值;
        const bool shielded = enemy.防具_特性_仅前端保护;
        if (shielded) hurt_armour(object(), enemy, damage, {kind.attack, kind.element, 范围伤害});
        strike(object(), enemy, damage, kind, /*pierces_armour=*/shielded);
        thaw(enemy);
    }
};
REGISTER_COMPONENT(BAI_火龙果炮子弹ai);

}  // namespace hedgerow

#include "projectiles/piercing_shot.h"

namespace hedgerow {

/// The thorn shooters' spine: each enemy that it passes through halves it, and whatever blocks piercing
/// throws it back.
class BAI_荆棘射手子弹ai final : public PiercingShot {
public:
    bool 弹开 = false;  ///< It bounced off a blocker, and falls away instead of vanishing.

    /// Once bounced it neither flies nor vanishes: its animation lets it fall, and ends it.
    void fixed_update() override {
        if (!弹开) PiercingShot::fixed_update();
    }

    FIELDS(PiercingShot, 弹开)

private:
    void hit(Unit& enemy) override {
        ShotRecord& spine = shot();
        spine.生命值_当前值 -= 1;
        if (enemy.blocks_piercing()) {
            弹开 = true;
            spine.spend();
            figure().play("zd_death");
        } else {
            play_one(音效_攻击);
        }
        // A shield that covers only the front or a part is pierced, unless it is made to stop that.
        const bool through = enemy.partly_armoured() && !enemy.防具_特性_穿透抵挡;
        if (through) hurt_armour(object(), enemy, spine.攻击_伤害值, traits().hit);
        flash(enemy);
        hurt(object(), enemy, spine.攻击_伤害值, traits().hit, through);
        spine.攻击_伤害值 *= 0.5f;
    }
};
REGISTER_COMPONENT(BAI_荆棘射手子弹ai);

}  // namespace hedgerow

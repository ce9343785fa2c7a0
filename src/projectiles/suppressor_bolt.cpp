#include "projectiles/shot.h"

namespace hedgerow {

/// The suppressor machine's bolt, which glances off what blocks piercing.
class BAI_Z科技压制者机器人子弹ai final : public Shot {
public:
    bool 弹开 = false;

    BAI_Z科技压制者机器人子弹ai()
        : Shot({.hit = {刺穿, 物理, 直线弹药}, .death_speed = 1.25f, .spins = false}) {}

    FIELDS(Shot, 弹开)

private:
    void hit(Unit& enemy) override {
        land(enemy);
        if (!enemy.blocks_piercing()) return play_one(音效_攻击);
        弹开 = true;
        shot().spend();
    }

    void die() override {
        Shot::die();
        if (弹开) figure().play("zd_tk");
    }
};
REGISTER_COMPONENT(BAI_Z科技压制者机器人子弹ai);

}  // namespace hedgerow

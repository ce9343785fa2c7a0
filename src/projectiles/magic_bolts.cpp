#include "projectiles/shot.h"

namespace hedgerow {

constexpr HitKind magic_bolt{元素, 魔法, 直线弹药};

/// The lemon's bolt, after which all magic hurts its victim more.
class BAI_魔法柠檬子弹ai final : public Shot {
public:
    const Template* 物体_BUFF = nullptr;

    BAI_魔法柠檬子弹ai() : Shot({.hit = magic_bolt, .death_speed = std::nullopt}) {}

    FIELDS(Shot, 物体_BUFF)

private:
    void hit(Unit& enemy) override {
        Shot::hit(enemy);
        if (enemy.状态_魔法柠檬BUFF <= 0) hang_marker(物体_BUFF, enemy, enemy.stature() + 0.5f);
        give_status(enemy, "魔法柠檬BUFF", 5);
    }
};
REGISTER_COMPONENT(BAI_魔法柠檬子弹ai);

/// The rose's ordinary bolt.
class BAI_魔法玫瑰子弹ai final : public Shot {
public:
    BAI_魔法玫瑰子弹ai() : Shot({.hit = magic_bolt, .spins = false}) {}
};
REGISTER_COMPONENT(BAI_魔法玫瑰子弹ai);

/// The rose's big bolt.
class BAI_魔法玫瑰大子弹ai final : public Shot {
public:
    BAI_魔法玫瑰大子弹ai() : Shot({.hit = magic_bolt, .animations = "dzd_", .spins = false}) {}
};
REGISTER_COMPONENT(BAI_魔法玫瑰大子弹ai);

/// The shining root's bolt.
class BAI_魔法闪耀根子弹ai final : public Shot {
public:
    BAI_魔法闪耀根子弹ai() : Shot({.hit = magic_bolt, .spins = false}) {}
};
REGISTER_COMPONENT(BAI_魔法闪耀根子弹ai);

}  // namespace hedgerow

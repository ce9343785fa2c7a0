#include "projectiles/lobbed_shot.h"
#include "projectiles/marked_status.h"

namespace hedgerow {

/// The plain melon.
class BAI_西瓜投手子弹ai final : public LobbedShot {};
REGISTER_COMPONENT(BAI_西瓜投手子弹ai);

/// Freezes all whom it hurts, and splashes no flier.
class BAI_冰西瓜投手子弹ai final : public LobbedShot {
public:
    Clips 音效_冰冻;

    BAI_冰西瓜投手子弹ai() : LobbedShot({地面, 低矮, 伏地, 低空}) {}

    FIELDS(LobbedShot, 音效_冰冻)

private:
    void hit(Unit& enemy) override {
        LobbedShot::hit(enemy);
        freeze(enemy);
    }

    void splash(Unit& enemy) override {
        LobbedShot::splash(enemy);
        freeze(enemy);
    }

    void freeze(Unit& enemy) {
        const bool insulated =
            enemy.防具_特性_免疫冰冻 && enemy.防具_当前值 > 0 && !enemy.防具_特性_仅前端保护;
        if (enemy.特性_免疫冰冻 || insulated) return;
        if (enemy.状态_冰冻 <= 0) play_one(音效_冰冻);
        give_status(enemy, "冰冻", 5);
    }
};
REGISTER_COMPONENT(BAI_冰西瓜投手子弹ai);

/// Curses all whom it hurts, and longest the one it bursts on.
class BAI_恶魔西瓜投手子弹ai final : public LobbedShot {
public:
    const Template* 物体_BUFF = nullptr;

    FIELDS(LobbedShot, 物体_BUFF)

private:
    void hit(Unit& enemy) override {
        LobbedShot::hit(enemy);
        curse(enemy, 3);
    }

    void splash(Unit& enemy) override {
        LobbedShot::splash(enemy);
        curse(enemy, 2);
    }

    void curse(Unit& enemy, float seconds) {
        MarkedStatus{"恶魔坚果墙诅咒", &Unit::状态_恶魔坚果墙诅咒, seconds}.give(enemy, 物体_BUFF);
    }
};
REGISTER_COMPONENT(BAI_恶魔西瓜投手子弹ai);

/// Its splash is only a stench, which poisons the living, its own target among them.
class BAI_榴莲投手子弹ai final : public LobbedShot {
    bool 判断_目标判断(const Unit& data) const override { return within_splash(data); }

    void hit(Unit& enemy) override {
        LobbedShot::hit(enemy);
        splash(enemy);
    }

    void splash(Unit& enemy) override {
        if (enemy.判断_生物) give_status(enemy, "榴莲毒素", 5);
    }
};
REGISTER_COMPONENT(BAI_榴莲投手子弹ai);

}  // namespace hedgerow

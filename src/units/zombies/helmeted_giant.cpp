/*
 * Adds a helmet to the giant as armour: its loss sheds the helmet and starts the rage timer, and
 * hits on it clang.
 */
#include "units/zombies/giant.h"

namespace hedgerow {

/// A giant in a helmet, whose loss throws it into a rage.
class AI_橄榄球巨尸ai final : public Giant, public HitReceiver {
public:
    const Template* 掉落物_头盔 = nullptr;
    Clips 音效_头盔;

    void 行动_生命值检测() override {
        if (wear_armour("头盔")) lose_helmet();
        Giant::行动_生命值检测();
    }

    void 事件响应_伤害(const Hit& hit) override { clang_on_armour(hit, 音效_头盔); }

    FIELDS(Giant, 掉落物_头盔, 音效_头盔)

private:
    void lose_helmet() {
        play_one(音效_断肢);
        // A giant rebuilt from the endless save only makes the sound: it drops no second helmet
        // and gets no new rage.
        if (unit().无尽创建) return;
        drop(掉落物_头盔, 3.8f);
        unit().状态_橄榄球巨尸狂暴 = 10;
    }

    void lose_head() override {
        Giant::lose_head();
        unit().防具_当前值 = 0;
    }

    std::optional<float> animation_speed() const override {
        if (in_state("walk")) return unit().per_size(move_pace()) * dice().between(0.7f, 0.9f);
        return Giant::animation_speed();
    }
};
REGISTER_COMPONENT(AI_橄榄球巨尸ai);

}  // namespace hedgerow

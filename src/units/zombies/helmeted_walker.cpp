#include "units/zombies/armoured_walker.h"

namespace hedgerow {

/// A tall, helmeted walker that bleeds out twice as fast as the others.
class AI_橄榄球僵尸ai final : public ArmouredWalker {
public:
    const Template* 掉落物_头盔 = nullptr;
    Clips 音效_头盔;

    AI_橄榄球僵尸ai() : ArmouredWalker("头盔", {.arm_height = 0.9f, .head_height = 2.4f, .bleeding = 60}) {}

    void 事件响应_伤害(const Hit& hit) override { clang_on_armour(hit, 音效_头盔); }

    FIELDS(ArmouredWalker, 掉落物_头盔, 音效_头盔)

private:
    void lose_armour() override { shed_armour(掉落物_头盔, 2.9f); }

    void show_arm_lost() override {
        figure().show("右胳膊", 1);
        figure().set_controller("右胳膊", "death0");
        tear_off({"右小胳膊", "右手"});
    }
};
REGISTER_COMPONENT(AI_橄榄球僵尸ai);

}  // namespace hedgerow

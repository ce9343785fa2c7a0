/*
 * Carries a reader from calm to rage: losing the paper enters "fn", and that animation's end event
 * enters the enraged stand, from which the faster walk and harder bite apply.
 */
#include "units/zombies/reading_walker.h"

#include "platform/scene/world.h"

namespace hedgerow {

void ReadingWalker::事件响应_伤害(const Hit& hit) {
    // Any fire hit burns the whole paper, however little damage it does.
    if (hit.element == 火焰 && has_paper()) unit().防具_当前值 = 0;
}

void ReadingWalker::响应_事件响应(std::string_view event) {
    if (event == "FN") play_one(音效_愤怒);
    if (event == "FN_END") enter(enraged.stand);
    ArmouredWalker::响应_事件响应(event);
}

std::optional<float> ReadingWalker::animation_speed() const {
    return in_state("fn") ? walk_animation_speed() : ArmouredWalker::animation_speed();
}

void ReadingWalker::lose_armour() {
    enter("fn");
    play_one(音效_报纸);
    if (!unit().无尽创建) spawn(特效_报纸, unit().position());
}

void ReadingWalker::show_arm_lost() {
    figure().show("右手", 1);
    figure().show("报纸手1", -1);
}

void ReadingWalker::lose_head() {
    ArmouredWalker::lose_head();
    tear_off({"眼镜"});
    drop_fresh(掉落物_眼镜, hat_height);
}

}  // namespace hedgerow

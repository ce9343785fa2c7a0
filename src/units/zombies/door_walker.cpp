/*
 * Swaps plain states for their door-carrying twins while armour remains, and drops the door once
 * it is lost.
 */
#include "units/zombies/door_walker.h"

namespace hedgerow {

void DoorWalker::行动_动画更新() {
    // A state that differs from the current animation was newly entered: "walk" becomes "walk_zl"
    // here.
    const bool begins_plain_state =
        state() != 状态机_当前动画 && in_state(plain.stand, plain.walk, plain.attack);
    if (begins_plain_state && unit().防具_当前值 > 0) enter(state() + "_zl");
    ArmouredWalker::行动_动画更新();
}

void DoorWalker::事件响应_伤害(const Hit& hit) {
    if (!unit().has_behind_it(hit.attacker)) clang_on_armour(hit, 音效_铁门);
}

void DoorWalker::lose_armour() {
    play_one(音效_断肢);
    if (unit().无尽创建) return;
    drop(掉落物_铁门, 1.1f, 0.9f * facing());
    enter(plain.stand);
}

}  // namespace hedgerow

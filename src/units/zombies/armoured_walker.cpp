/*
 * Armour is checked before the walker's own health step. Losing the head merely empties it, and a
 * later check then sheds it.
 */
#include "units/zombies/armoured_walker.h"

namespace hedgerow {

void ArmouredWalker::行动_生命值检测() {
    check_armour();
    Walker::行动_生命值检测();
}

void ArmouredWalker::check_armour() {
    if (wear_armour(armour_slot_)) lose_armour();
}

void ArmouredWalker::lose_head() {
    Walker::lose_head();
    unit().防具_当前值 = 0;
}

void ArmouredWalker::shed_armour(const Template* piece, float height) const {
    play_one(音效_断肢);
    drop_fresh(piece, height);
}

}  // namespace hedgerow

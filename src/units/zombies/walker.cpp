/*
 * Turns falling health into stages, each entered once, and leaves what is shown and dropped to
 * overridable steps.
 */
#include "units/zombies/walker.h"

namespace hedgerow {

void Walker::行动_生命值检测() {
    Unit& self = unit();
    int& stage = self.生命值_临界状态;

    // One heavy hit can pass all of these in a frame.
    if (reaches_stage(armless, 0.5f)) {
        show_arm_lost();
        shed_arm();
    }
    if (reaches_stage(headless, 0)) lose_head();
    // `stage` refers to the unit's own field, so a head lost just above starts bleeding in this
    // frame.
    if (stage == headless) self.生命值_当前值 -= build_.bleeding * game_time_step();
    if (!alive(self)) {
        stage = dead;
        die();
    }
}

void Walker::show_arm_lost() {
    figure().show("右手", 1);
    figure().set_controller("右手", "death0");
}

void Walker::shed_arm() {
    play_one(音效_断肢);
    drop_fresh(掉落物_胳膊, build_.arm_height);
}

void Walker::lose_head() {
    tear_off({"头部", "嘴"});
    play_one(音效_断肢);
    drop_fresh(掉落物_头部, build_.head_height);
}

}  // namespace hedgerow

#include "units/zombies/walker.h"

namespace hedgerow {

void Walker::行动_生命值检测() {
    Unit& self = unit();
    int& stage = self.生命值_临界状态;
    const float half_way = self.生命值_临界值 + 0.5f * (self.生命值_上限值 - self.生命值_临界值);

    // One heavy hit can pass all of these in a frame.
    if (stage == whole && self.生命值_当前值 <= half_way) {
        stage = armless;
        show_arm_lost();
        shed_arm();
    }
    if (stage == armless && !self.above_critical()) {
        stage = headless;
        lose_head();
    }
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

/*
 * Runs the health check in order: head loss, face, bleeding, death; later steps rely on the stage
 * set before them.
 */
#include "units/zombies/bruiser.h"

namespace hedgerow {

void Bruiser::行动_生命值检测() {
    Unit& self = unit();
    int& stage = self.生命值_临界状态;
    if (has_head() && !self.above_critical()) {
        stage = headless;
        lose_head();
    }
    if (has_head() && stage != health_band()) {
        stage = health_band();
        figure().show("头部", stage);
    }
    // Drains 60 health per unit of game time until death changes the stage.
    if (stage == headless) self.生命值_当前值 -= 60 * game_time_step();
    if (!alive(self)) {
        stage = dead;
        enter("death");
    }
}

}  // namespace hedgerow

/*
 * Starts an armature's animation, destroys the object when that raises "DEATH", and renews the
 * draw order from the object's height on each update.
 */
#include "projectiles/animated_effect.h"

#include "battlefield/game_manager.h"

namespace hedgerow {

REGISTER_COMPONENT(TX_动画特效);

void TX_动画特效::响应_事件响应(std::string_view event) {
    if (event == "DEATH") object().destroy();
}

void TX_动画特效::start() {
    Data_Arm->play(动画);
    Data_Arm->on_event([this](std::string_view event) { 响应_事件响应(event); });
    update();
}

void TX_动画特效::update() {
    Data_Arm->set_draw_order(draw_order(object().position().y, 1000));
}

}  // namespace hedgerow

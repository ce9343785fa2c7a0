/*
 * Moves a sun through its life: it falls and fades until 拾取阳光 marks it as taken, and from the next
 * update on it flies to the counter, where it is destroyed. 从天而降 has to be set before start, which
 * picks the opening speeds by it.
 */
#include "battlefield/sun.h"

#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/messaging.h"
#include "platform/core/dice.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_阳光);

void Data_阳光::拾取阳光() {
    if (std::exchange(拾取状态, true)) return;
    if (Mannger_UI管理器* level = Mannger_UI管理器::GetMannger) level->资源_阳光 += 阳光值;
    play_one(音效_拾取);
}

void Data_阳光::start() {
    if (!从天而降) X速度 = static_cast<float>(dice().whole(-3, 3));
    Y速度 = 从天而降 ? -1 : 8;
}

void Data_阳光::update() {
    光芒->object().set_rotation(光芒->object().rotation() - 50 * game_time_step());
    if (拾取状态) return fly_to_counter();
    fall();
    fade();
}

void Data_阳光::fly_to_counter() {
    const Mannger_UI管理器* level = Mannger_UI管理器::GetMannger;
    const std::optional<Vec2> counter = level ? level->sun_counter_position() : std::nullopt;
    if (!counter) return;
    // Each step covers a share of what is left and would never quite arrive, hence the margin of 1
    // below.
    object().set_position(lerp(object().position(), *counter, 3 * frame_time));
    if (distance(object().position(), *counter) < 1) object().destroy();
}

void Data_阳光::fall() {
    object().move_by(Vec2{X速度, Y速度} * 尺寸 * game_time_step());
    if (object().position().y < Y落点) {
        object().set_position({object().position().x, Y落点});
        if (!从天而降) 拾取阳光();
    }
    if (从天而降) return;
    // Starting at 8, a popped sun peaks after 8 / 20 = 0.4 of game time, about 1.6 times 尺寸 up.
    Y速度 -= 20 * game_time_step();
    X速度 = lerp(X速度, 0.0f, 2 * frame_time);
}

void Data_阳光::fade() {
    // From the default of 4, fading sets in after 3 / 0.3 = 10 of game time and takes about 3.3
    // more.
    生命周期 -= 0.3f * game_time_step();
    if (生命周期 <= 1) 阳光内核->color = 光芒->color = Color::faded(生命周期);
    if (生命周期 <= 0) object().destroy();
}

}  // namespace hedgerow

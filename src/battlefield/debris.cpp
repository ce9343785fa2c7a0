/*
 * Moves a tossed object in two parts: the object slides along the ground while its picture rises
 * and falls above it. toss_from() fixes the size and landing height, start() draws random speeds,
 * and update() moves, fades and finally destroys the object, calling land() when the picture
 * reaches the ground.
 */
#include "battlefield/debris.h"

#include "battlefield/game_manager.h"
#include "platform/core/dice.h"
#include "platform/graphics/drawable.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_掉落物主属性);
REGISTER_COMPONENT(Data_嘈杂石榴字幕主属性);

void Tossed::toss_from(const Unit& unit, float height, Vec2 picture_scale) {
    图像->set_scale(picture_scale);
    图像->set_local_position({0, unit.判断_高度 + height * unit.属性修正_尺寸});
    Y落点 = unit.y();
    尺寸 = unit.属性修正_尺寸;
}

void Tossed::update() {
    const float step = game_time_step();
    object().get<SortingGroup>()->order = draw_order(object().position().y, 100);
    object().move_by({X速度 * 尺寸 * step, 0});
    图像->move_by({0, Y速度 * 尺寸 * step});
    图像->set_rotation(图像->rotation() + R速度 * step);

    Y速度 -= 16 * step;
    X速度 = lerp(X速度, 0.0f, 3 * frame_time);
    R速度 = lerp(R速度, 0.0f, 3 * frame_time);

    生命周期 -= 1.5f * step;
    if (生命周期 <= 1) set_opacity(生命周期);
    if (生命周期 <= 0) object().destroy();

    const float ground = Y落点 + Y厚度 * 尺寸;
    // While game time stands still nothing falls, so a picture at the ground must not count
    // another landing each frame.
    if (step > 0 && 图像->position().y < ground) {
        图像->set_position({图像->position().x, ground});
        land();
    }
}

// From the third landing on no new upward speed is given, so update() just keeps putting the
// picture back on the ground.
void Tossed::land() {
    ++落地次数;
    if (落地次数 == 1) Y速度 = 3;
    if (落地次数 == 2) Y速度 = 1.5f;
}

void Data_掉落物主属性::start() {
    Y速度 = dice().between(3, 5);
    X速度 = dice().between(-4, 4);
    const int turn = dice().between(-1, 1) > 0 ? 1 : -1;
    R速度 = static_cast<float>(turn * dice().whole(200, 400));
}

void Data_掉落物主属性::set_opacity(float alpha) {
    图像->get<SpriteRenderer>()->color = Color::faded(alpha);
}

void Data_掉落物主属性::land() {
    // Over water the piece vanishes in a splash at its first landing instead of bouncing.
    if (!over_water(object().position())) return Tossed::land();
    game_manager().splash(object().position() - Vec2{0, 0.25f}, 0.6f * 尺寸);
    object().destroy();
}

void Data_嘈杂石榴字幕主属性::start() {
    Y速度 = dice().between(4, 6);
    X速度 = dice().between(-4, 4);
}

void Data_嘈杂石榴字幕主属性::set_opacity(float alpha) {
    图像->get<Text>()->color.a = alpha;
}

}  // namespace hedgerow

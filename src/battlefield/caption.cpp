/*
 * Shrinks a caption at a growing rate until it passes the resting scale, then jitters it around
 * its starting place while its remaining life fades it out.
 */
#include "battlefield/caption.h"

#include <utility>

#include "battlefield/messaging.h"
#include "platform/core/dice.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_字幕);

constexpr float resting_scale = 1.5f;

void Data_字幕::start() {
    初始位置 = object().position();
    字幕->picture = 图像;
}

void Data_字幕::update() {
    加速度 += 4 * frame_time;
    object().set_scale(object().scale().x - 10 * frame_time * 加速度);
    if (object().scale().x < resting_scale) tremble();

    生命周期 -= 6 * frame_time;
    if (生命周期 <= 1) 字幕->color.a = 生命周期;
    if (生命周期 <= 0) object().destroy();
}

void Data_字幕::tremble() {
    constexpr float reach = 0.05f;
    object().set_scale(resting_scale);
    object().set_position(初始位置 + Vec2{dice().between(-reach, reach), dice().between(-reach, reach)});
    // Reading the flag also clears it, so later trembles stay silent.
    if (std::exchange(警告音, false)) play_one(音效_警告音);
}

}  // namespace hedgerow

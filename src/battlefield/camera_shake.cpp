/*
 * Throws the camera straight up or down from its rest position, then eases it back a little each
 * frame.
 */
#include "battlefield/camera_shake.h"

#include "platform/core/dice.h"

namespace hedgerow {

REGISTER_COMPONENT(Mannger_镜头管理器);

namespace {
constexpr float negligible = 1e-5f;
}

void Mannger_镜头管理器::震动(float a) {
    const float draw = dice().between(-1, 1);
    // A draw this close to zero has no usable sign, so that shake moves nothing.
    const float direction = std::abs(draw) <= negligible ? 0 : draw / std::abs(draw);
    object().set_position(位置 + Vec2{0, direction * a});
}

void Mannger_镜头管理器::update() {
    if (distance(object().position(), 位置) < negligible) return;
    object().set_position(lerp(object().position(), 位置, 5 * frame_time));
}

}  // namespace hedgerow

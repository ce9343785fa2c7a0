/*
 * Two components steer the Armature on their own object. One maps a boolean to one of two
 * animations, cutting to it when enabled and fading when the boolean flips; the other passes the
 * armature's event names on to the object.
 */
#include "platform/animation/animator.h"

#include <stdexcept>

#include "platform/animation/armature.h"
#include "platform/core/log.h"

namespace hedgerow {

REGISTER_COMPONENT(Animator);
REGISTER_COMPONENT(AnimationCalls);

namespace {

Armature& armature_beside(const Component& component) {
    Armature* armature = component.object().get<Armature>();
    if (!armature) throw std::runtime_error("needs an Armature on the same object");
    return *armature;
}

}  // namespace

void Animator::set_bool(std::string_view name, bool new_value) {
    if (name != parameter) {
        log_error("the animator on '{}' has no parameter '{}'", object().name(), name);
    } else if (value != new_value) {
        // Setting the value it already has does nothing, so repeated calls do not restart the
        // fade.
        value = new_value;
        armature_beside(*this).fade_in(chosen());
    }
}

void Animator::on_enable() {
    armature_beside(*this).play(chosen());
}

void AnimationCalls::on_create() {
    armature_beside(*this).on_event([this](std::string_view event) { object().send(event); });
}

}  // namespace hedgerow

#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace hedgerow {

/// Chooses between two animations of the Armature on its object by one named switch.
class Animator final : public Component {
public:
    std::string parameter;
    std::string when_false;
    std::string when_true;
    bool value = false;

    /// Any name but the parameter's is a logged error.
    void set_bool(std::string_view name, bool new_value);

    /// Each time the object is shown, the chosen animation begins anew.
    void on_enable() override;

    FIELDS(Component, parameter, when_false, when_true, value)

private:
    const std::string& chosen() const { return value ? when_true : when_false; }
};

/// Makes each event of the Armature on its object call the method of that name on the object.
class AnimationCalls final : public Component {
public:
    void on_create() override;
};

}  // namespace hedgerow

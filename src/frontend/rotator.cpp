#include <cmath>
#include <vector>

#include "platform/scene/object.h"

namespace hedgerow {

/// Spins its object, whatever the game speed.
class Rotator final : public Component {
public:
    /// Degrees a second.
    float rotataionSpeed = 0;
    /// `[x, y, z]`. The scene is flat, so only the share of the turn about z shows.
    std::vector<float> rotationAxis{0, 0, 0};
    Handle<Object> myTransform;

    void on_create() override { myTransform = &object(); }

    void update() override {
        const float length = std::hypot(rotationAxis.at(0), rotationAxis.at(1), rotationAxis.at(2));
        if (length == 0) return;
        const float turn = rotataionSpeed * frame_time * rotationAxis[2] / length;
        myTransform->set_rotation(std::fmod(myTransform->rotation() + turn, 360.0f));
    }

    FIELDS(Component, rotataionSpeed, rotationAxis, myTransform)
};

REGISTER_COMPONENT(Rotator);

}  // namespace hedgerow

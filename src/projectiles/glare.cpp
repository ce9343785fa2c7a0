#include "battlefield/game_manager.h"
#include "platform/graphics/drawable.h"

namespace hedgerow {

/// The light of a great blast, which fades in two seconds of game time.
class TX_毁灭菇光芒 final : public Component {
public:
    Handle<SpriteRenderer> Data;
    float 透明度 = 1;

    void update() override {
        透明度 -= 0.5f * game_time_step();
        Data->color.a = 透明度;
        if (透明度 <= 0) object().destroy();
    }

    FIELDS(Component, Data, 透明度)
};
REGISTER_COMPONENT(TX_毁灭菇光芒);

}  // namespace hedgerow

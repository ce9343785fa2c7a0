#include "platform/scene/object.h"

namespace hedgerow {

/// Keeps its object only for as long as its owner lasts.
class AI_空格ai final : public Component {
public:
    Handle<Object> 主人;

    void update() override {
        if (!主人) object().destroy();
    }

    FIELDS(Component, 主人)
};
REGISTER_COMPONENT(AI_空格ai);

}  // namespace hedgerow

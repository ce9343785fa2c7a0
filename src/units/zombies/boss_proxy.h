#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace hedgerow {

/// Keeps a stand-in for the boss level with it, in one of the rows that it towers over.
class AI_替受伤害跟随ai final : public Component {
public:
    Handle<Object> 目标;

    void update() override {
        if (!目标) return object().destroy();
        object().set_position({目标->position().x, object().position().y});
    }

    FIELDS(Component, 目标)
};

}  // namespace hedgerow

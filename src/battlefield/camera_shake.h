#pragma once

#include "platform/scene/object.h"

namespace hedgerow {

/// Jolts the camera and eases it back, on engine time.
class Mannger_镜头管理器 final : public Component {
public:
    static inline Handle<Mannger_镜头管理器> GetMannger;

    Vec2 位置;  ///< Where it rests.

    /// Straight up or down from the rest position, so shakes do not add up.
    void 震动(float a);

    void on_create() override { GetMannger = this; }
    void start() override { 位置 = object().position(); }
    void update() override;

    FIELDS(Component, 位置)
};

inline void shake_camera(float amplitude) {
    Mannger_镜头管理器::GetMannger->震动(amplitude);
}

}  // namespace hedgerow

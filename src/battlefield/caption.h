#pragma once

#include "platform/audio/clip.h"
#include "platform/graphics/drawable.h"

namespace hedgerow {

/// Big words that slam onto the middle of the lawn, tremble and fade, on engine time.
class Data_字幕 final : public Component {
public:
    Clips 音效_警告音;
    const Picture* 图像 = nullptr;
    Handle<SpriteRenderer> 字幕;
    float 生命周期 = 2;
    Vec2 初始位置;
    bool 警告音 = false;

    void start() override;
    void update() override;

    FIELDS(Component, 音效_警告音, 图像, 字幕, 生命周期, 初始位置, 警告音, 加速度)

private:
    void tremble();

    float 加速度 = 0;
};

}  // namespace hedgerow

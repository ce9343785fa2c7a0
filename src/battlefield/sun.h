#pragma once

#include "platform/audio/clip.h"
#include "platform/graphics/drawable.h"

namespace hedgerow {

/// A sun: popped by a plant it collects itself on landing; fallen from the sky it waits for the pointer.
class Data_阳光 final : public Component {
public:
    bool 拾取状态 = false;
    int 阳光值 = 0;
    float 尺寸 = 0;  ///< Scales its motion.
    float X速度 = 0;
    float Y速度 = 0;
    float Y落点 = 0;
    float 生命周期 = 4;
    bool 从天而降 = false;
    Clips 音效_拾取;
    Handle<SpriteRenderer> 光芒;
    Handle<SpriteRenderer> 阳光内核;

    /// Adds its value to the player's sun, once.
    void 拾取阳光();

    void start() override;
    void update() override;

    FIELDS(Component, 拾取状态, 阳光值, 尺寸, X速度, Y速度, Y落点, 生命周期, 从天而降, 音效_拾取, 光芒,
           阳光内核)

private:
    void fly_to_counter();
    void fall();
    void fade();
};

}  // namespace hedgerow

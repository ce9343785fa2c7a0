#pragma once

#include "platform/animation/armature.h"
#include "platform/audio/clip.h"

namespace hedgerow {

/// The last guard of a row: the first enemy to touch it sets it rolling over all the others.
class Wj_割草机 final : public Component {
public:
    Clips 音效_攻击;
    Handle<Armature> Data_Arm;
    bool 启动 = false;
    int 阵营 = 1;
    float 速度 = full_speed;

    /// Sinks with a splash.
    void Fall();

    void start() override { Data_Arm->play("stand0"); }
    void update() override;
    void on_trigger_enter(Object& other) override;

    FIELDS(Component, 音效_攻击, Data_Arm, 启动, 阵营, 速度)

private:
    static constexpr float full_speed = 6;
};

}  // namespace hedgerow

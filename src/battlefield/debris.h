#pragma once

#include "battlefield/unit_record.h"

namespace hedgerow {

/// Something tossed off a unit: its picture rises, bounces twice and fades while the object slides along the
/// ground.
class Tossed : public Component {
public:
    Handle<Object> 图像;
    float 尺寸 = 0;
    float Y落点 = 0;
    float Y速度 = 0;
    float Y厚度 = 0;  ///< How far above the ground the picture's middle comes to rest.
    float X速度 = 0;
    float R速度 = 0;
    float 生命周期;
    int 落地次数 = 0;

    /// Starts its picture `height` body sizes above the unit's feet.
    void toss_from(const Unit& unit, float height, Vec2 picture_scale);

    void update() override;

    FIELDS(Component, 图像, 尺寸, Y落点, Y速度, Y厚度, X速度, R速度, 生命周期, 落地次数)

protected:
    explicit Tossed(float life) : 生命周期(life) {}

    virtual void set_opacity(float alpha) = 0;
    virtual void land();
};

/// A lost limb or piece of armour, which spins and sinks in water.
class Data_掉落物主属性 final : public Tossed {
public:
    Data_掉落物主属性() : Tossed(3) {}

    void start() override;

private:
    void set_opacity(float alpha) override;
    void land() override;
};

/// A word that the noisy pomegranate shouts.
class Data_嘈杂石榴字幕主属性 final : public Tossed {
public:
    Data_嘈杂石榴字幕主属性() : Tossed(1.5f) {}

    void start() override;

private:
    void set_opacity(float alpha) override;
};

}  // namespace hedgerow

#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/graphics/drawable.h"

namespace hedgerow {

/// Words inside the object's rectangle, wrapped at its width unless that is 0.
class Text final : public Drawable {
public:
    std::string text;
    float size = 20;
    Color color;
    Color outline = Color::faded(0);
    /// 0 left or top, 0.5 centred, 1 right or bottom.
    Vec2 anchor{0.5f, 0.5f};
    Vec2 padding;

    void draw(Painter& painter, const Affine& to_screen) const override;

    FIELDS(Drawable, text, size, color, outline, anchor, padding)
};

/// How a picture takes up a rectangle: pulled to its shape, as large as fits, or with unstretched borders.
enum class ImageMode { stretch, fit, sliced };
constexpr std::array<std::string_view, 3> names_of(ImageMode) {
    return {"stretch", "fit", "sliced"};
}

enum class Side { left, right, bottom, top };
constexpr std::array<std::string_view, 4> names_of(Side) {
    return {"left", "right", "bottom", "top"};
}

/// A picture in the object's rectangle. Without a picture it is plain colour when stretched, else nothing.
class Image final : public Drawable {
public:
    const Picture* picture = nullptr;
    Color color;
    ImageMode mode = ImageMode::stretch;
    /// The width of a sliced picture's borders, in its own pixels.
    float border = 0;
    /// The share that shows, measured from the side `fill_from`.
    float fill_amount = 1;
    Side fill_from = Side::left;
    /// Keeps taps from what lies behind it.
    bool blocks = false;

    void draw(Painter& painter, const Affine& to_screen) const override;

    FIELDS(Drawable, picture, color, mode, border, fill_amount, fill_from, blocks)

private:
    void paint(Painter& painter, const Box& box, const Affine& plane, Color tint) const;
};

/// A widget that the pointer works. The images and texts on and under it show its state.
class Control : public Component {
public:
    bool interactable = true;
    bool pressed = false;
    Color disabled_tint{0.78f, 0.76f, 0.76f, 0.6f};

    bool usable() const { return interactable && object().active(); }

    /// The held pointer has come down on it or has moved; `point` is in screen pixels.
    virtual void on_drag(Vec2 /*point*/) {}
    /// The pointer has come down and lifted on it.
    virtual void on_tap() {}

    FIELDS(Component, interactable, pressed, disabled_tint)

protected:
    static void fire(const std::vector<Binding>& bindings);
};

/// Calls its bindings when tapped.
class Button final : public Control {
public:
    std::vector<Binding> on_click;
    const Clip* click = nullptr;
    /// The stored setting that holds the click's volume.
    std::string volume_setting;

    void on_tap() override;

    FIELDS(Control, on_click, click, volume_setting)
};

/// A value from 0 to 1, set by dragging a knob along the object's width.
class Slider final : public Control {
public:
    float value = 0;
    Handle<Image> fill;
    Handle<Object> knob;
    std::vector<Binding> on_change;

    void on_drag(Vec2 point) override;
    void start() override { late_update(); }
    void late_update() override;

    FIELDS(Control, value, fill, knob, on_change)

private:
    float travel() const { return object().size.x - (knob ? knob->size.x : 0); }
};

/// On or off; each tap turns it over.
class Switch final : public Control {
public:
    bool on = false;
    /// Shown while it is on.
    Handle<Object> mark;
    std::vector<Binding> on_change;

    void on_tap() override;
    void start() override { late_update(); }
    void late_update() override;

    FIELDS(Control, on, mark, on_change)
};

/// A value from 0 to 1 that its bar glides toward.
class ProgressBar final : public Component {
public:
    float value = 0;
    Handle<Image> fill;

    /// Clamps the value, and ignores one that is about the current one.
    void set_value(float wanted);

    void on_enable() override;
    void late_update() override;

    FIELDS(Component, value, fill)
};

/// The component T of the object or of its nearest ancestor that has one.
template <class T>
T* enclosing(const Object* object) {
    for (; object; object = object->parent()) {
        if (T* found = object->get<T>()) return found;
    }
    return nullptr;
}

}  // namespace hedgerow

/*
 * Draws texts and images, and gives the basic controls their behaviour. Drawing takes its offset
 * and tint from the nearest enclosing control, so a button's children sink or fade with it. Input
 * drives the controls through on_drag and on_tap; they fire their bindings on a change, and
 * late_update brings knobs, marks and fills into line with the stored values, including ones set
 * by other code.
 */
#include "platform/ui/widgets.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/settings/settings.h"

namespace hedgerow {

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Switch);
REGISTER_COMPONENT(ProgressBar);

namespace {

/// The y-down plane that a widget paints on, and its tint, as the control it belongs to has them.
struct Look {
    Affine plane;
    Color tint;
};

Look look_of(const Object& object, const Affine& to_screen) {
    constexpr Affine flip{{1, 0}, {0, -1}, {}};
    constexpr Vec2 sunk{0, 2};
    const Control* control = enclosing<Control>(&object);
    // Being disabled is tested first, so it wins over being pressed.
    if (control && !control->interactable) return {to_screen * flip, control->disabled_tint};
    // The shift is applied after to_screen, so it is two screen pixels whatever the object's
    // scale.
    if (control && control->pressed) return {Affine::of(sunk) * to_screen * flip, Color::grey(0.86f)};
    return {to_screen * flip, {}};
}

/// Of a y-down box.
Box share_of(Box box, float amount, Side from) {
    // What is cut is the share that does not show: for a box 200 wide, 0.25 from the left cuts 150
    // off the right and leaves the first 50.
    const Vec2 cut = box.size() * (1 - amount);
    if (from == Side::left) box.max.x -= cut.x;
    if (from == Side::right) box.min.x += cut.x;
    if (from == Side::top) box.max.y -= cut.y;
    if (from == Side::bottom) box.min.y += cut.y;
    return box;
}

Affine mapping(const Box& from, const Box& to) {
    // The source box must have area, or this divides by zero; Image::paint checks that first. From
    // 0..10 to 100..150 the scale is 5, so 4 lands on 120.
    const Vec2 scale{to.size().x / from.size().x, to.size().y / from.size().y};
    return Affine::of(to.min, 0, scale) * Affine::of(from.min * -1);
}

/// One of the nine parts into which its borders cut a box.
Box slice(const Box& box, float border, int column, int row) {
    // Four edges bound three parts, so column and row run from 0 to 2. With a border of 20 on
    // 0..100, column 1 spans 20 to 80.
    const std::array xs{box.min.x, box.min.x + border, box.max.x - border, box.max.x};
    const std::array ys{box.min.y, box.min.y + border, box.max.y - border, box.max.y};
    return {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
}

bool has_area(const Box& box) {
    return box.size().x > 0 && box.size().y > 0;
}

}  // namespace

void Text::draw(Painter& painter, const Affine& to_screen) const {
    if (text.empty()) return;
    const auto [plane, tint] = look_of(object(), to_screen);
    const Box box = Box::around({}, object().size - padding * 2);
    painter.text(text, {size, color * tint, outline * tint, anchor}, box, plane);
}

void Image::draw(Painter& painter, const Affine& to_screen) const {
    if (color.a <= 0 || fill_amount <= 0) return;
    const auto [plane, tint] = look_of(object(), to_screen);
    const Box box = Box::around({}, object().size);
    const bool partial = fill_amount < 1;
    // Clips instead of shrinking the box, so a partly filled picture keeps its proportions. Each
    // push needs its pop.
    if (partial) painter.push_clip(plane(share_of(box, fill_amount, fill_from)));
    paint(painter, box, plane, color * tint);
    if (partial) painter.pop_clip();
}

void Image::paint(Painter& painter, const Box& box, const Affine& plane, Color tint) const {
    if (!picture) {
        if (mode == ImageMode::stretch) painter.fill(box, plane, tint);
        return;
    }
    const auto put = [&](const Box& crop, const Box& place) {
        if (has_area(crop) && has_area(place))
            painter.picture(*picture, crop, plane * mapping(crop, place), tint);
    };
    if (mode == ImageMode::stretch) {
        put(picture->bounds, box);
    } else if (mode == ImageMode::fit) {
        const Box& ink = picture->ink;
        // The smaller ratio fits both ways: ink of 100 by 50 in a box of 200 by 200 gets scale 2
        // and is drawn 200 by 100, centred.
        const float scale = std::min(box.size().x / ink.size().x, box.size().y / ink.size().y);
        put(ink, Box::around({}, ink.size() * scale));
    } else {
        // Borders shrink to at most half the box, so opposite ones cannot overlap. A border of 30
        // in a box 40 high is drawn at 20; the middle row is then empty and put skips it.
        const float drawn_border = std::min({border, box.size().x / 2, box.size().y / 2});
        for (int part = 0; part < 9; ++part) {
            put(slice(picture->bounds, border, part % 3, part / 3),
                slice(box, drawn_border, part % 3, part / 3));
        }
    }
}

void Control::fire(const std::vector<Binding>& bindings) {
    // A copy: a call may rebind its own button.
    for (const Binding& binding : std::vector(bindings)) binding();
}

void Button::on_tap() {
    if (click) speaker().play(*click, settings().get_float(volume_setting, 1));
    fire(on_click);
}

void Slider::on_drag(Vec2 point) {
    const float along = to_screen(object()).inverse()(point).x;
    // Local x is 0 at the object's centre, hence the added half. With a width of 220 and a knob of
    // 20 the travel is 200, so 50 right of centre gives 0.75.
    const float dragged = std::clamp(along / travel() + 0.5f, 0.0f, 1.0f);
    if (std::exchange(value, dragged) != dragged) fire(on_change);
}

void Slider::late_update() {
    const float along = (std::clamp(value, 0.0f, 1.0f) - 0.5f) * travel();
    if (knob) knob->set_local_position({along, 0});
    // The fill is measured over its own width, not the travel, so that it ends at the knob's
    // centre: at 50 along and 220 wide it is about 0.73.
    if (fill) fill->fill_amount = along / fill->object().size.x + 0.5f;
}

void Switch::on_tap() {
    on = !on;
    fire(on_change);
}

void Switch::late_update() {
    if (mark) mark->set_shown(on);
}

void ProgressBar::set_value(float wanted) {
    constexpr float tolerance = 1e-6f;
    const float clamped = std::clamp(wanted, 0.0f, 1.0f);
    // The ends are always taken, or a bar could rest a hair short of full or empty.
    if (std::abs(clamped - value) > tolerance || clamped == 0 || clamped == 1) value = clamped;
}

void ProgressBar::on_enable() {
    // Jumps straight to the value, so a bar that is shown again does not glide from an old amount.
    if (fill) fill->fill_amount = value;
}

void ProgressBar::late_update() {
    constexpr float easing = 14;
    // Closes a share of the remaining gap each frame, fast at first and then slower. With a frame
    // time of 1/60 that share is about 0.23, so from 0 toward 1 it reaches 0.23, then 0.41.
    if (fill) fill->fill_amount = lerp(fill->fill_amount, value, easing * frame_time);
}

}  // namespace hedgerow

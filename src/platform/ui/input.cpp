/*
 * Turns queued pointer and key events into presses, drags, scrolls, taps and typing. Events wait
 * until deliver replays them in order, once a frame. A press picks the control to hold and the
 * view that may scroll; moving decides between them, and lifting taps the control if it is still
 * held. An open popup control takes the keyboard first.
 */
#include "platform/ui/input.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/ui/containers.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/popup_controls.h"

namespace hedgerow {
namespace {

/// A finger that wanders fewer pixels than this is still tapping.
constexpr float drag_threshold = 12;
constexpr float pixels_per_notch = 60;

}  // namespace

void Input::tap(Vec2 point) {
    pointer_down(point);
    pointer_up(point);
    pointer_leave();
}

std::optional<Vec2> Input::pointer_in_world() const {
    if (!pointer_) return std::nullopt;
    return Camera::screen_to_world(*pointer_);
}

bool Input::key_went_down(Key key) const {
    return std::ranges::count(keys_, key) > 0;
}

void Input::deliver() {
    // A leave seen in the last delivery takes effect here, one frame late; move_to calls it off if
    // the pointer returns first.
    if (std::exchange(leaving_, false)) pointer_.reset();
    went_down_ = false;
    keys_.clear();
    // The queue is emptied before handling, so events that a handler adds wait for the next
    // delivery.
    for (const Event& event : std::exchange(queue_, {})) handle(event);
    if (focus_ && !focus_->usable()) focus_->close();
}

void Input::handle(const Event& event) {
    switch (event.kind) {
        case Event::move:
            return move_to(event.point);
        case Event::down:
            return press(event.point);
        case Event::up:
            return release(event.point);
        case Event::leave:
            leaving_ = true;
            return cancel_press();
        case Event::wheel:
            if (auto* view = pointer_ ? enclosing<ScrollView>(widget_at(*pointer_)) : nullptr) {
                view->scroll_by(-event.notches * pixels_per_notch);
            }
            return;
        case Event::keystroke:
            return strike(event.key);
        case Event::typing:
            if (PopupControl* control = open_control()) control->type(event.text);
            return;
    }
}

void Input::move_to(Vec2 point) {
    const Vec2 previous = pointer_.value_or(point);
    pointer_ = point;
    leaving_ = false;
    if (scroller_ && scrolling_) {
        scroller_->drag(press_point_, point.y - previous.y);
    } else if (scroller_ && std::abs(point.y - press_point_.y) > drag_threshold) {
        // Only vertical travel counts. After a press at y 100, a move to 108 scrolls nothing; 115
        // passes the threshold, drags by the full 15 and lets go of the control, so lifting will
        // not tap it. A further move to 120 drags by 5.
        scrolling_ = true;
        if (Control* control = std::exchange(held_, nullptr)) control->pressed = false;
        scroller_->drag(press_point_, point.y - press_point_.y);
    } else if (held_ && held_->usable()) {
        // Sliding off the control only releases its look; it stays held, and sliding back presses
        // it again.
        held_->pressed = screen_rect(held_->object()).contains(point);
        held_->on_drag(point);
    }
}

void Input::press(Vec2 point) {
    cancel_press();
    went_down_ = true;
    press_point_ = point;
    Object* target = widget_at(point);
    // The popup control owns its own object, so a press on it leaves the sheet open for on_tap to
    // close; closing here would make that tap reopen it.
    if (focus_ && !focus_->owns(target)) focus_->close();

    Control* control = target ? target->get<Control>() : nullptr;
    if (control && control->usable()) held_ = control;
    ScrollView* view = enclosing<ScrollView>(target);
    if (view && view->range() > 0) scroller_ = view;
    // Shows the control as pressed at once, and lets a slider jump to the point.
    move_to(point);
}

void Input::release(Vec2 point) {
    // This last move may still become a scroll and drop the held control, so held_ is read only
    // afterwards.
    move_to(point);
    Control* control = held_;
    cancel_press();
    if (!control || !control->usable() || widget_at(point) != &control->object()) return;
    if (auto* popup_control = control->object().get<PopupControl>()) focus_ = popup_control;
    control->on_tap();
}

void Input::cancel_press() {
    if (Control* control = std::exchange(held_, nullptr)) control->pressed = false;
    scroller_ = nullptr;
    scrolling_ = false;
}

void Input::strike(Key key) {
    PopupControl* control = open_control();
    // While a popup control is open every key stops here, even space, which does nothing to it.
    if (!control) return keys_.push_back(key);
    if (key == Key::escape) control->close();
    if (key == Key::backspace) control->erase();
}

PopupControl* Input::open_control() const {
    // focus_ outlives the sheet, so being open is checked as well.
    return focus_ && focus_->is_open() ? focus_.get() : nullptr;
}

}  // namespace hedgerow

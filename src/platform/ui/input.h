#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/handle.h"
#include "platform/core/service.h"

namespace hedgerow {

class Control;
class PopupControl;
class ScrollView;

enum class Key { escape, space, backspace };

/// Queues what the player does, and hands it to the widgets and the rules at the start of a frame.
class Input : public Service<Input> {
public:
    // For the window. Points are in screen pixels; a finger is a pointer that leaves when it lifts.
    void pointer_move(Vec2 point) { queue_.push_back({Event::move, point}); }
    void pointer_down(Vec2 point) { queue_.push_back({Event::down, point}); }
    void pointer_up(Vec2 point) { queue_.push_back({Event::up, point}); }
    void pointer_leave() { queue_.push_back({Event::leave}); }
    /// Positive notches scroll toward the top.
    void wheel(float notches) { queue_.push_back({.kind = Event::wheel, .notches = notches}); }
    void key_down(Key key) { queue_.push_back({.kind = Event::keystroke, .key = key}); }
    void type(std::string text) { queue_.push_back({.kind = Event::typing, .text = std::move(text)}); }
    /// A finger comes down and lifts.
    void tap(Vec2 point);

    // For the rules.
    /// A pointer that has left still counts as present during the frame in which it left.
    std::optional<Vec2> pointer() const { return pointer_; }
    std::optional<Vec2> pointer_in_world() const;
    bool pointer_went_down() const { return went_down_; }
    /// Keys that an open input field or drop-down has taken do not count.
    bool key_went_down(Key key) const;

    /// The first phase of a frame.
    void deliver();

private:
    struct Event {
        enum Kind { move, down, up, leave, wheel, keystroke, typing };
        Kind kind;
        Vec2 point;
        float notches = 0;
        Key key = Key::escape;
        std::string text;
    };

    void handle(const Event& event);
    void move_to(Vec2 point);
    void press(Vec2 point);
    void release(Vec2 point);
    void cancel_press();
    void strike(Key key);
    PopupControl* open_control() const;

    std::vector<Event> queue_;
    std::optional<Vec2> pointer_;
    bool leaving_ = false;
    bool went_down_ = false;
    std::vector<Key> keys_;

    Vec2 press_point_;
    Handle<Control> held_;
    Handle<ScrollView> scroller_;  // The one around the press, which a drag will move.
    bool scrolling_ = false;
    Handle<PopupControl> focus_;
};

inline Input& input() {
    return Input::current();
}

}  // namespace hedgerow

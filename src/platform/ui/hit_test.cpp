/*
 * Answers which widget lies under a screen point, which ones the player can see, and where to tap
 * one after scrolling. It rests on screen rectangles and on draw order, in which a later object
 * lies in front. A scroll view cuts off what it holds, so a point must also lie in every view
 * around an object.
 */
#include "platform/ui/hit_test.h"

#include <algorithm>
#include <span>

#include "platform/graphics/camera.h"
#include "platform/graphics/draw_order.h"
#include "platform/ui/containers.h"
#include "platform/ui/widgets.h"

namespace hedgerow {
namespace {

bool takes_taps(const Object& object) {
    const Image* image = object.get<Image>();
    return (image && image->blocks) || object.get<Control>() || object.get<ScrollView>();
}

bool is_opaque_panel(const Object& object) {
    const Image* image = object.get<Image>();
    return image && image->blocks && image->color.a >= 1 && !object.get<Control>();
}

bool is_listed(const Object& object) {
    const Text* text = object.get<Text>();
    return object.get<Control>() || object.get<ProgressBar>() || (text && !text->text.empty());
}

// Starts at the parent so that a view never finds itself, which would keep shows_at and
// scroll_into_view going forever.
ScrollView* view_around(const Object& object) {
    return enclosing<ScrollView>(object.parent());
}

bool shows_at(const Object& object, Vec2 point) {
    const ScrollView* view = view_around(object);
    return screen_rect(object).contains(point) && (!view || shows_at(view->object(), point));
}

bool is_covered(const Object& object, std::span<Object* const> in_front) {
    // The object may be scrolled out of sight, so its outermost view is judged instead; panels
    // inside that view then do not count as covering it.
    if (const ScrollView* view = view_around(object)) return is_covered(view->object(), in_front);
    const Box rect = screen_rect(object);
    return std::ranges::any_of(in_front, [&](const Object* other) {
        // Two opposite corners stand for the whole box, so two panels that each hide one half
        // leave the object listed.
        return is_opaque_panel(*other) && !is_within(other, &object) && shows_at(*other, rect.min) &&
               shows_at(*other, rect.max);
    });
}

std::string words_of(const Object& object) {
    if (const Text* text = object.get<Text>(); text && !text->text.empty()) return text->text;
    for (const Object* child : object.children()) {
        if (std::string words = child->active() ? words_of(*child) : ""; !words.empty()) return words;
    }
    return "";
}

}  // namespace

Box screen_rect(const Object& object) {
    return to_screen(object)(Box::around({}, object.size));
}

bool is_within(const Object* object, const Object* ancestor) {
    while (object && object != ancestor) object = object->parent();
    return object != nullptr;
}

Object* widget_at(Vec2 point) {
    Object* topmost = nullptr;
    for (Object* object : objects_back_to_front()) {
        // The last match wins, being frontmost. A control that is not usable matches too, and so
        // keeps the tap from what lies behind.
        if (takes_taps(*object) && shows_at(*object, point)) topmost = object;
    }
    return topmost;
}

std::vector<WidgetInfo> visible_widgets() {
    const std::vector<Object*> objects = objects_back_to_front();
    std::vector<WidgetInfo> widgets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Object& object = *objects[i];
        if (!is_listed(object) || is_covered(object, std::span(objects).subspan(i + 1))) continue;
        const Control* control = object.get<Control>();
        widgets.push_back(
            {&object, object.name(), words_of(object), control && control->usable(), screen_rect(object)});
    }
    return widgets;
}

Vec2 scroll_into_view(const Object& widget) {
    for (ScrollView* view = view_around(widget); view; view = view_around(view->object()))
        view->reveal(widget);
    // Read only after the loop, since scrolling moves the widget.
    return screen_rect(widget).centre();
}

}  // namespace hedgerow

#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace hedgerow {

/// The object's rectangle in screen pixels.
Box screen_rect(const Object& object);

/// Whether `object` is `ancestor` or descends from it; never when either is empty.
bool is_within(const Object* object, const Object* ancestor);

/// The topmost control, scroll view or blocking image under a screen point.
Object* widget_at(Vec2 point);

/// A control, a bar or a text as the player sees it.
struct WidgetInfo {
    Object* object;
    std::string name;
    /// Its own words or, for a control, the first among its descendants.
    std::string text;
    /// It is a control that takes taps.
    bool enabled;
    Box rect;
};

/// Back to front. Those behind an opaque panel are left out; those that need scrolling to are not.
std::vector<WidgetInfo> visible_widgets();

/// Scrolls the views around the widget until it shows, and gives the screen point at which to tap it.
Vec2 scroll_into_view(const Object& widget);

}  // namespace hedgerow

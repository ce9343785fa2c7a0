/*
 * Runs the controls that open a sheet: a tap spawns the popup canvas, and furnish fits its first
 * child to the control. Option buttons answer through a binding to choose, and a keypad through
 * its field handle. Captions are rewritten in each late_update, so changing value or text is
 * enough to refresh them.
 */
#include "platform/ui/popup_controls.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/ui/containers.h"
#include "platform/ui/hit_test.h"

namespace hedgerow {

REGISTER_COMPONENT(Dropdown);
REGISTER_COMPONENT(InputField);
REGISTER_COMPONENT(Keypad);

bool PopupControl::owns(const Object* widget) const {
    // While closed canvas_ is null, which is_within answers with false, so only the control's own
    // object counts.
    return is_within(widget, &object()) || is_within(widget, canvas_);
}

void PopupControl::close() {
    open_ = false;
    // Clearing the handle first makes a repeated close do nothing, as when on_destroy follows a
    // choice.
    if (Object* canvas = std::exchange(canvas_, nullptr)) {
        canvas->set_shown(false);
        canvas->destroy();
    }
}

void PopupControl::on_tap() {
    if (open_) return close();
    open_ = true;
    canvas_ = spawn(popup, {});
    // Without a sheet the control still counts as open, so an input field can be typed into from
    // the keyboard alone.
    if (!canvas_ || canvas_->children().empty()) return;
    furnish(*canvas_->children().front());
}

void PopupControl::show(const std::string& words) {
    if (Text* caption = object().get<Text>()) caption->text = words;
}

void Dropdown::place(Object& sheet) const {
    const Box own = screen_rect(object());
    const Vec2 half = sheet.size * 0.5f;
    const bool fits_below = own.max.y + sheet.size.y <= screen_size.y;
    // Keeps the sheet within the screen's sides: with a half width of 100, a control centred at 40
    // gets a sheet centred at 100. If the sheet is too wide, its left edge wins.
    const Vec2 centre{std::max(half.x, std::min(own.centre().x, screen_size.x - half.x)),
                      fits_below ? own.max.y + half.y : std::max(half.y, own.min.y - half.y)};
    sheet.set_local_position(Canvas::to_screen.inverse()(centre));
}

void Dropdown::choose(int index) {
    // Closes before the bindings run, and does so even when the choice is unchanged and nothing
    // fires.
    close();
    if (std::exchange(value, index) != index) fire(on_change);
}

void Dropdown::late_update() {
    show(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

void Dropdown::furnish(Object& sheet) {
    Grid* grid = sheet.get<Grid>();
    if (!grid || !option_button) return;
    grid->cell.x = object().size.x;
    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& option = world().spawn_child(*option_button, sheet);
        option.size = grid->cell;
        if (Text* caption = option.get<Text>()) caption->text = options[i];
        // The binding carries the index as text, so the third option calls choose with "2".
        if (Button* button = option.get<Button>())
            button->on_click = {{&object(), "choose", std::to_string(i)}};
    }
    sheet.size.x = grid->cell.x + grid->padding.x * 2;
    sheet.size.y = grid->height();
    // Placing needs the final size, so it comes last.
    place(sheet);
}

void InputField::on_tap() {
    untouched_ = true;
    PopupControl::on_tap();
}

void InputField::type(const std::string& typed) {
    for (const char character : typed) {
        // Refused characters are skipped before the old text is cleared: with "12" untouched,
        // typing "x5" gives "5".
        if (characters.find(character) == characters.npos) continue;
        if (std::exchange(untouched_, false)) text.clear();
        if (std::ssize(text) >= max_length) return;
        text += character;
        fire(on_change);
    }
}

void InputField::erase() {
    // Erasing counts as editing, so the old text is kept: "12" becomes "1", and typing 5 then
    // gives "15".
    untouched_ = false;
    if (text.empty()) return;
    text.pop_back();
    fire(on_change);
}

void InputField::late_update() {
    show(is_open() ? text + "|" : text.empty() ? placeholder : text);
}

void InputField::furnish(Object& sheet) {
    if (Keypad* keypad = sheet.get<Keypad>()) keypad->field = this;
}

}  // namespace hedgerow

#pragma once

#include "platform/ui/widgets.h"

namespace hedgerow {

/// A control that opens a sheet and has the keyboard until the sheet closes.
class PopupControl : public Control {
public:
    /// A canvas whose first child is the sheet.
    const Template* popup = nullptr;

    bool is_open() const { return open_; }
    /// Whether a press on `widget` leaves it open.
    bool owns(const Object* widget) const;
    void close();

    virtual void type(const std::string& /*typed*/) {}
    virtual void erase() {}

    void on_tap() override;
    void on_destroy() override { close(); }

    FIELDS(Control, popup)
    METHODS(Control, close)

protected:
    /// Gives the fresh sheet what it needs of this control.
    virtual void furnish(Object& sheet) = 0;
    /// Puts the words into the Text of the control's own object.
    void show(const std::string& words);

private:
    bool open_ = false;
    Handle<Object> canvas_;
};

/// One choice out of a short list.
class Dropdown final : public PopupControl {
public:
    std::vector<std::string> options;
    int value = 0;
    /// A button with a text; the sheet's grid gets one for each option.
    const Template* option_button = nullptr;
    std::vector<Binding> on_change;

    void choose(int index);

    void start() override { late_update(); }
    void late_update() override;

    FIELDS(PopupControl, options, value, option_button, on_change)
    METHODS(PopupControl, choose)

private:
    /// Below the control, or above it where there is no room.
    void place(Object& sheet) const;
    void furnish(Object& sheet) override;
};

/// A line of text, typed on the keyboard or on the keypad that is its sheet.
class InputField final : public PopupControl {
public:
    std::string text;
    /// Shown while the text is empty.
    std::string placeholder;
    /// The ASCII characters that it takes.
    std::string characters = "0123456789.-";
    int max_length = 9;
    std::vector<Binding> on_change;

    /// What is typed first after opening replaces the old text.
    void type(const std::string& typed) override;
    void erase() override;

    void on_tap() override;
    void start() override { late_update(); }
    void late_update() override;

    FIELDS(PopupControl, text, placeholder, characters, max_length, on_change)
    METHODS(PopupControl, type, erase)

private:
    void furnish(Object& sheet) override;

    bool untouched_ = false;
};

/// The sheet of an input field, whose buttons stand in for a keyboard.
class Keypad final : public Component {
public:
    Handle<InputField> field;

    void type(const std::string& typed) { field->type(typed); }
    void erase() { field->erase(); }
    void close() { field->close(); }

    METHODS(Component, type, erase, close)
};

}  // namespace hedgerow

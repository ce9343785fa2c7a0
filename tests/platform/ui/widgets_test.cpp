/*
 * Drives a screen full of widgets with made-up taps, drags, wheel turns and keys, and checks what
 * the widgets make of them. Input is handed over first and takes effect when frames run, which tap
 * and drag see to themselves. Buttons report through a counter on the same object, so a test can
 * tell a tap that arrived from one that was blocked, clipped or cancelled.
 */
#include "platform/ui/widgets.h"

#include <algorithm>

#include "platform/ui/containers.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/popup_controls.h"
#include "support/engine_test.h"

namespace hedgerow {
namespace {

class TapCounter final : public Component {
public:
    int taps = 0;
    void count() { ++taps; }
    METHODS(Component, count)
};
REGISTER_COMPONENT(TapCounter);

class Widgets : public EngineTest {
protected:
    void SetUp() override {
        boot(R"(
name: counted
abstract: true
size: [100, 100]
TapCounter: {}
Button: {on_click: [.count]}
---
name: cell
extends: counted
size: [2, 2]
---
name: option
Text: {}
Button: {}
---
name: list
Canvas: {order: 9}
children: {options: {Grid: {cell: [100, 50], columns: 1}}}
---
name: pad
Canvas: {order: 9}
children:
  keys:
    at: [-400, -200]
    size: [50, 50]
    Keypad: {}
    children: {seven: {size: [50, 50], Button: {on_click: [keys.type(7)]}}}
---
name: screen
Canvas: {}
children:
  button: {extends: counted}
  caption: {size: [300, 300], Image: {}, Text: {text: over}}
  slider: {at: [0, -300], size: [200, 50], Slider: {}}
  switch: {at: [300, -300], size: [50, 50], Switch: {}}
  side: {at: [-400, 200], size: [100, 50], Text: {}, Dropdown: {popup: list, option_button: option, options: [a, b]}}
  number: {at: [-400, -100], size: [100, 50], InputField: {popup: pad, text: "100"}}
  view:
    at: [400, 0]
    size: [140, 150]
    ScrollView: {content: rows}
    children:
      rows: {Grid: {}, children: {first: {extends: counted}, second: {extends: counted}, third: {extends: counted}}}
  cover: {shown: false, size: [200, 200], Image: {blocks: true}}
)");
        screen = &make("screen");
        // Starts the widgets, so that a test can ask for their places at once.
        run_frames();
    }

    // Looks below the screen only, and the name has to exist there. Popups and objects of the
    // world are reached through world().find instead.
    Object& named(std::string_view name) const { return *screen->find(name); }
    Vec2 centre(std::string_view name) const { return screen_rect(named(name)).centre(); }
    int taps(std::string_view name) const { return named(name).get<TapCounter>()->taps; }
    // Searches the whole world, so it also reaches the keys of an open popup. A row outside its
    // scroll view is scrolled to first.
    void tap(std::string_view name) {
        input().tap(scroll_into_view(*world().find(name)));
        run_frames();
    }
    // The finger goes down, moves and lifts before a frame runs, so the widgets must follow all
    // three steps within one frame.
    void drag(Vec2 from, Vec2 by) {
        input().pointer_down(from);
        input().pointer_move(from + by);
        input().pointer_up(from + by);
        run_frames();
    }

    Object* screen = nullptr;
};

TEST_F(Widgets, AButtonFiresOnlyWhenReleasedOverItself) {
    input().pointer_down(centre("button"));
    run_frames();
    EXPECT_TRUE(named("button").get<Button>()->pressed);
    EXPECT_EQ(taps("button"), 0);
    input().pointer_up(centre("button"));
    run_frames();
    EXPECT_EQ(taps("button"), 1);

    // The button reaches 50 from its centre, so 90 lies outside it. One drag leaves the button,
    // the next one ends on it without having begun there, and then the button is switched off:
    // none of them may count.
    drag(centre("button"), {90, 0});
    drag(centre("button") + Vec2{90, 0}, {-90, 0});
    named("button").get<Button>()->interactable = false;
    tap("button");
    EXPECT_EQ(taps("button"), 1);
}

TEST_F(Widgets, TheTopmostTakerGetsTheTap) {
    const TapCounter& cell = *make("cell").get<TapCounter>();
    run_frames();
    // The cell lies behind the button in the world. The caption lies over it, but its image does
    // not block, so the tap passes through to the button.
    tap("button");
    EXPECT_EQ(taps("button"), 1);

    named("cover").set_shown(true);
    run_frames();
    // The cover takes the tap and does nothing with it: neither the button nor the cell further
    // back may get it.
    tap("button");
    EXPECT_EQ(taps("button"), 1);
    EXPECT_EQ(std::ranges::count(visible_widgets(), "button", &WidgetInfo::name), 0);
    EXPECT_EQ(cell.taps, 0);

    screen->set_shown(false);
    tap("cell");
    EXPECT_EQ(cell.taps, 1);
}

TEST_F(Widgets, AFingerIsPresentForTheFrameOfItsTap) {
    // A unit of the world is 36 pixels, and the screen's y runs downward, so 36 to the right and
    // 72 up from the middle is (1, 2).
    input().tap(screen_size * 0.5f + Vec2{36, -72});
    run_frames();
    EXPECT_TRUE(input().pointer_went_down());
    EXPECT_LT(distance(input().pointer_in_world().value(), {1, 2}), 0.001f);
    run_frames();
    EXPECT_FALSE(input().pointer_went_down());
    EXPECT_FALSE(input().pointer());
}

TEST_F(Widgets, AScrollViewClipsTapsAndADragCancelsThePress) {
    const ScrollView& view = *named("view").get<ScrollView>();
    // The third row begins below the view's lower edge, so a tap there finds nothing. The drag
    // begins on the first row but scrolls by 30, which cancels that row's press.
    input().tap(centre("third"));
    drag(centre("first"), {0, -30});
    EXPECT_EQ(taps("first") + taps("third"), 0);
    EXPECT_FLOAT_EQ(view.offset, 30);

    input().wheel(-50);
    run_frames();
    // Three rows of 100 in a view 150 high leave 150 to scroll, and the wheel stops there however
    // far it turns.
    EXPECT_FLOAT_EQ(view.offset, 150);
    tap("first");
    tap("third");
    EXPECT_EQ(taps("first") + taps("third"), 2);
}

TEST_F(Widgets, ValuesAreSetWithOneFinger) {
    // The slider is 200 wide, so 50 to the right of its middle is three quarters of the way. Far
    // beyond the left end the value stays at 0.
    drag(centre("slider"), {50, 0});
    EXPECT_FLOAT_EQ(named("slider").get<Slider>()->value, 0.75f);
    drag(centre("slider"), {-500, 0});
    EXPECT_EQ(named("slider").get<Slider>()->value, 0);

    tap("switch");
    EXPECT_TRUE(named("switch").get<Switch>()->on);

    tap("side");
    // The second child is the option "b". Choosing it also closes the list.
    input().tap(screen_rect(*world().find("options")->children().at(1)).centre());
    run_frames();
    EXPECT_EQ(named("side").get<Text>()->text, "b");
    EXPECT_FALSE(world().find("list"));

    tap("number");
    tap("seven");
    tap("seven");
    // The first key replaces the old "100" and the second one adds to it; otherwise this would
    // read "10077".
    EXPECT_EQ(named("number").get<InputField>()->text, "77");
}

TEST_F(Widgets, AnOpenFieldKeepsTheKeyboardUntilATapElsewhere) {
    tap("number");
    // The letter and the space are dropped, which leaves "425", and backspace makes it "42". The
    // space key must not reach the game while the field is open.
    input().type("4x2 5");
    input().key_down(Key::backspace);
    input().key_down(Key::space);
    run_frames();
    EXPECT_EQ(named("number").get<InputField>()->text, "42");
    EXPECT_FALSE(input().key_went_down(Key::space));

    // One tap does two things: it closes the field and still presses the button. From then on the
    // space key goes to the game again.
    tap("button");
    input().key_down(Key::space);
    run_frames();
    EXPECT_EQ(taps("button"), 1);
    EXPECT_TRUE(input().key_went_down(Key::space));
    EXPECT_FALSE(world().find("pad"));
}

}  // namespace
}  // namespace hedgerow

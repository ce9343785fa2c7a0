/*
 * Drives a small two-bone doll through real frames and checks its events, time scale, displays and
 * blended poses. The fixture writes the drawing and the rig, boots two templates and makes the
 * doll, whose listener appends each event name to one string that the tests compare. The expected
 * values fit frames of a sixtieth of a second and animations that last one second unless a length
 * is given.
 */
#include "platform/animation/armature.h"

#include <limits>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "support/engine_test.h"

namespace hedgerow {
namespace {

/// Remembers where the last picture's origin was put.
struct LastPlace final : Painter {
    void picture(const Picture&, const Box&, const Affine& to_screen, Color) override {
        at = to_screen.origin;
    }
    void fill(const Box&, const Affine&, Color) override {}
    void text(std::string_view, const TextStyle&, const Box&, const Affine&) override {}
    void push_clip(const Box&) override {}
    void pop_clip() override {}

    Vec2 at;
};

class ArmatureTest : public EngineTest {
protected:
    void SetUp() override {
        content.write("doll.svg", R"(<svg viewBox="0 0 9 9"><g id="arm"><rect width="9" height="9"/></g>
            <g id="arm.1" display="none"><rect width="4" height="9"/></g></svg>)");
        content.write("doll.rig.yaml", R"(
bones: {arm: {parent: body}, body: {pivot: [48, 0]}}
animations:
  walk: {loop: true, events: {0: A, 0.5: B, 1: C}}
  fall: {events: {0.5: X, 1: Y}, fade: 0.5, arm: {x: 48, display: {0: 0, 0.5: 1}}}
  turn: {body: {rotate: 90}}
  vanish: {length: 0.1, events: {1: hide}}
)");
        boot(R"(
name: doll
Armature: {figure: doll, plays: walk}
---
name: box
Armature: {figure: doll}
Animator: {parameter: Open, when_false: turn, when_true: vanish}
AnimationCalls: {}
)");
        doll = make("doll").get<Armature>();
        doll->on_event([this](std::string_view event) { heard += event; });
    }

    // Draws the doll into a painter that keeps just the last picture's origin, so the pose is read
    // from the finished transform rather than from the bones.
    Vec2 arm_place() const {
        LastPlace painter;
        doll->draw(painter, {});
        return painter.at;
    }

    Armature* doll = nullptr;
    std::string heard;
};

TEST_F(ArmatureTest, EventsFireInOrderOncePerPassAtAnyScale) {
    run_frames(70);
    EXPECT_EQ(heard, "ABCA");
    doll->set_time_scale(150);
    // At scale 150 one frame covers 2.5 passes. It starts shortly after the second A, so it adds
    // B, C, A, B, C, A, B in that order.
    run_frames();
    EXPECT_EQ(heard, "ABCABCABCAB");

    doll->set_time_scale(1e38f);
    run_frames();
    // The frame at the huge scale may fire events of its own, so they are dropped before counting.
    // Two passes of walk then give ABC twice, and fall, which does not loop, gives X and Y once.
    heard.clear();
    doll->play("walk", 2);
    run_frames(3);
    doll->fade_in("fall");
    run_frames(3);
    EXPECT_EQ(heard, "ABCABCXY");
}

TEST_F(ArmatureTest, NothingFiresUntilTheScaleIsAboveZero) {
    // Each of these values reads back as 0, and even the event at the very start of walk stays
    // silent. A tiny positive scale is then enough to release A, but not B.
    for (const float scale : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        doll->set_time_scale(scale);
        run_frames();
        EXPECT_EQ(doll->time_scale(), 0);
    }
    EXPECT_EQ(heard, "");
    doll->set_time_scale(1e-30f);
    run_frames(2);
    EXPECT_EQ(heard, "A");
}

TEST_F(ArmatureTest, AListenerCanPauseOrReplaceTheRunningAnimation) {
    doll->on_event([this](std::string_view event) {
        // At scale 1000 a frame spans more than 16 passes, yet the pause raised at A must cut off
        // the rest of that same frame. After the restart, B swaps in fall, so walk's C is not
        // heard.
        if (event == "A") doll->set_time_scale(0);
        if (event == "B") doll->fade_in("fall");
    });
    doll->set_time_scale(1000);
    run_frames(2);
    EXPECT_EQ(heard, "A");
    doll->set_time_scale(1000);
    run_frames(2);
    EXPECT_EQ(heard, "ABXY");
}

TEST_F(ArmatureTest, FadingInThePlayingAnimationRestartsIt) {
    doll->fade_in("fall");
    run_frames(40);
    // Forty frames pass X at 0.5 but not Y at 1. Starting over therefore yields X a second time
    // before the single Y.
    doll->fade_in("fall");
    run_frames(70);
    EXPECT_EQ(heard, "XXY");
}

TEST_F(ArmatureTest, OnlyTheControllerOverridesADisplaySetByCode) {
    doll->show("arm", -1);
    run_frames();
    EXPECT_EQ(doll->display_index("arm"), -1);
    doll->play("fall");
    run_frames(90);
    // Fall has ended on display 1, while code has set -1. An empty controller or "fall" lets the
    // animation's display win; "null" and "walk" do not name the playing animation, so the display
    // set by code returns.
    for (const auto& [controller, display] : {std::pair{"", 1}, {"null", -1}, {"fall", 1}, {"walk", -1}}) {
        doll->set_controller("arm", controller);
        EXPECT_EQ(doll->display_index("arm"), display) << controller;
    }
}

TEST_F(ArmatureTest, PosesBlendHoldAndFollowTheParentBone) {
    run_frames();
    doll->fade_in("fall");
    run_frames(15);
    // Fifteen frames are half of fall's fade of 0.5, so half of its shift of 48 shows. The full
    // shift equals 1 in the painter's units and is held after the animation ends.
    EXPECT_NEAR(arm_place().x, 0.5f, 1e-3f);
    run_frames(100);
    EXPECT_NEAR(arm_place().x, 1, 1e-3f);
    doll->play("turn");
    // Turn does not move the arm, so its origin falls back to 0, one unit left of the body's pivot
    // at (1, 0). A quarter turn about that pivot brings it to (1, 1).
    EXPECT_NEAR(distance(arm_place(), {1, 1}), 0, 1e-3f);
}

TEST_F(ArmatureTest, UnknownNamesAreLoggedAndChangeNothing) {
    run_frames();
    const int errors = errors_logged();
    doll->fade_in("fly");
    doll->show("wing", 0);
    // The arm has displays 0 and 1, so 2 is out of range and logs the third error.
    doll->show("arm", 2);
    EXPECT_EQ(errors_logged(), errors + 3);
    EXPECT_EQ(doll->animation(), "walk");
    EXPECT_EQ(doll->display_index("arm"), 0);
}

TEST_F(ArmatureTest, AnAnimatorSwitchesAnimationsWhoseEventsCallMethods) {
    Object& box = make("box");
    run_frames(10);
    EXPECT_EQ(box.get<Armature>()->animation(), "turn");
    box.get<Animator>()->set_bool("Open", true);
    // Vanish lasts 0.1, about six frames, so ten frames reach its closing event, which hides the
    // object.
    run_frames(10);
    EXPECT_FALSE(box.shown());
}

}  // namespace
}  // namespace hedgerow

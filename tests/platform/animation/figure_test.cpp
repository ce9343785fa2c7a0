/*
 * Checks how a rig builds on another rig, how mistakes in it are reported and how curves run
 * between their keys, then loads the game's own pictures and figures. The fixture writes a
 * drawing, a base rig and the rig under test to a temporary folder and reads the figure back
 * through a new library.
 */
#include "platform/animation/figure.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace hedgerow {
namespace {

class FigureTest : public testing::Test {
protected:
    const Figure& load(const std::string& rig) {
        content.write("doll.svg",
                      R"(<svg viewBox="0 0 9 9"><g id="arm"><rect width="9" height="9"/></g></svg>)");
        content.write("rigs/base.rig.yaml", R"(
bones: {arm: {parent: body, pivot: [1, 2]}, body: {slots: [cape]}}
animations:
  wave: {length: 2, events: {0.5: HELLO}, arm: {rotate: [0, 90], x: 3, y: 4}, cape: {display: 1}}
)");
        content.write("doll.rig.yaml", rig);
        // Replacing the library makes it read the files just written, but also destroys the
        // previous one, so a Figure from an earlier call must not be used after this.
        return library.emplace(content.path()).get<Figure>("doll");
    }

    TemporaryFolder content;
    std::optional<Library> library;
};

TEST_F(FigureTest, ADerivedAnimationKeepsWhatItDoesNotMention) {
    const Figure& doll = load(R"(
extends: base
bones: {arm: {pivot: [5, 6]}}
animations: {salute: {from: wave, length: 1, arm: {x: 7, y: ~}}}
)");
    // The pivot comes from the derived rig while the parent is still the one that the base gave,
    // so bones merge field by field.
    const Figure::Bone& arm = doll.bones[doll.find_slot("arm")->bone];
    EXPECT_EQ(arm.pivot, (Vec2{5, 6}));
    EXPECT_EQ(doll.bones[arm.parent].name, "body");

    const Animation& salute = *doll.find_animation("salute");
    EXPECT_EQ(salute.length, 1);
    EXPECT_EQ(salute.events.at(0).name, "HELLO");
    // Rotate is kept, x is replaced by 7 and y is removed by the null, which leaves two tracks.
    // The original wave still has three, so deriving does not alter its source; the cape's display
    // is not counted as a track.
    ASSERT_EQ(salute.tracks.size(), 2u);
    EXPECT_EQ(salute.tracks[0].curve.smooth(1), 90);
    EXPECT_EQ(salute.tracks[1].curve.smooth(0), 7);
    EXPECT_EQ(doll.find_animation("wave")->tracks.size(), 3u);
}

TEST_F(FigureTest, AMistakeNamesItsFileAndLine) {
    for (const std::string mistake :
         {"bone: {}", "bones: {arm: {pivto: 1}}", "bones: {body: {parent: arm}}",
          "bones: {body: {slots: [leg]}}", "animations: {wave: {lenght: 1}}",
          "animations: {wave: {length: 0}}", "animations: {a: {from: b}}",
          "animations: {wave: {arm: {turn: 1}}}", "animations: {wave: {arm: {display: [0, 1]}}}",
          "animations: {wave: {arm: {x: {0.5: 1, 0.2: 0}}}}", "animations: {wave: {events: {1.5: LATE}}}"}) {
        try {
            load("extends: base\n" + mistake);
            ADD_FAILURE() << "accepted " << mistake;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("doll.rig.yaml:2: ")) << error.what();
        }
    }
    EXPECT_THROW(load("extends: nothing"), ContentError);
}

TEST(Curve, NeverOvershootsAndSpinsEvenlyInALoop) {
    // The value leaps by 10 in the first tenth and then hardly climbs, a shape on which a careless
    // smooth curve would swing past 11 or below 0. The looping spin must not slow down at its
    // ends: phase 0.25 gives 90.
    const Curve jolt({{0, 0}, {0.1f, 10}, {0.9f, 11}, {1, 0}}, false);
    const Curve spin({{0, 0}, {1, 360}}, true);
    for (float phase = 0; phase <= 1; phase += 0.01f) {
        EXPECT_GE(jolt.smooth(phase), -1e-3f);
        EXPECT_LE(jolt.smooth(phase), 11.001f);
        EXPECT_NEAR(spin.smooth(phase), 360 * phase, 1e-2f);
    }
}

TEST(Content, EveryPictureAndFigureLoads) {
    const Library library(Library::default_folder());
    for (const std::string& file : library.files(".svg")) {
        const std::string name = file.substr(0, file.rfind('.'));
        // Catching inside the loop lets one run report every broken file. A rig is loaded here
        // when it shares its name with a drawing.
        try {
            library.get<Picture>(name);
            if (library.has_file(name + ".rig.yaml")) library.get<Figure>(name);
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace hedgerow

/*
 * Loads small SVG snippets and checks the measured ink, what is hidden and what is refused. Each
 * test passes its shapes to a helper that wraps them in a 200 by 200 view centred on the origin.
 */
#include "platform/graphics/picture.h"

#include "support/engine_test.h"

namespace hedgerow {
namespace {

class PictureTest : public EngineTest {
protected:
    // Every call overwrites the same file, so the boot must come after the write. The name may
    // carry a group after "#", which loads that group alone.
    const Picture& load(const std::string& shapes, const std::string& name = "drawing") {
        content.write("drawing.svg", "<svg viewBox='-100 -100 200 200'>" + shapes + "</svg>");
        boot();
        return library->get<Picture>(name);
    }

    /// Ink is measured with one pixel to spare.
    static void expect_ink(const Box& measured, const Box& shapes) {
        EXPECT_LT(distance(measured.min, shapes.grown(1).min), 0.2f)
            << measured.min.x << ' ' << measured.min.y;
        EXPECT_LT(distance(measured.max, shapes.grown(1).max), 0.2f)
            << measured.max.x << ' ' << measured.max.y;
    }
};

TEST_F(PictureTest, InkHugsEveryKindOfShape) {
    const std::pair<std::string, Box> cases[] = {
        {"<rect x='1' y='2' width='10' height='20' stroke='red' stroke-width='4'/>", {{-1, 0}, {13, 24}}},
        {"<ellipse cx='5' rx='20' ry='10' transform='rotate(90 5 0)'/>", {{-5, -20}, {15, 20}}},
        {"<circle r='5' stroke='red' stroke-width='2' transform='translate(1,2) scale(2)'/>",
         {{-11, -10}, {13, 14}}},
        {"<path d='M0 0Q10-40 20 0T40 0'/>", {{0, -20}, {40, 20}}},
        {"<path d='m0 0c0 40 10 40 10 0s10-40 10 0zm-5 0h-.5.5'/>", {{-5.5f, -30}, {20, 30}}},
        {"<path d='M0 0A10 10 0 1 1 10 10'/>", {{0, -10}, {20, 10}}},
        {"<path d='M0 0a1 1 0 0020 0'/>", {{0, 0}, {20, 10}}},
        {"<polygon points='0,-40 30,0 -30,0' stroke='red' stroke-width='6'/>", {{-36, -45}, {36, 3}}},
    };
    // The boxes include strokes and transforms: a circle of radius 5 with a stroke of 2 reaches 6,
    // doubled to 12, and moved by (1, 2) it spans -11 to 13 across. The polygon's tip reaches -45
    // rather than -43, because its mitred corner extends beyond half the stroke.
    for (const auto& [shape, expected] : cases) {
        SCOPED_TRACE(shape);
        expect_ink(load(shape).ink, expected);
    }
}

TEST_F(PictureTest, AHiddenGroupShowsOnlyByItselfWithWhatItInherits) {
    const std::string shapes = R"svg(
        <circle r='10'/>
        <g transform='translate(50 0)' stroke='red' stroke-width='4' display='none'>
            <g id='hat' display='none'><circle r='5'/><g display='none'><circle r='40'/></g></g>
        </g>)svg";
    // Asked for by name, hat appears although it and its parent are hidden. It keeps the parent's
    // shift of 50 and stroke of 4, so the radius is 5 + 2 and x runs from 43 to 57; the hidden
    // circle inside it stays out.
    expect_ink(load(shapes, "drawing#hat").bounds, {{43, -7}, {57, 7}});

    const Picture& whole = load(shapes);
    expect_ink(whole.ink, {{-10, -10}, {10, 10}});
    // A whole drawing's bounds follow its viewBox, not its ink.
    EXPECT_EQ(whole.bounds.min, (Vec2{-100, -100}));
}

TEST_F(PictureTest, RefusesWhatCannotBeDrawn) {
    for (const char* shapes :
         {"<text>a</text>", "<use href='#a'/>", "<defs><clipPath/></defs>", "<g mask='a'/>", "<g>",
          "<path d='M0 0L1'/>", "<path d='M0 0z 1'/>", "<g transform='spin(1)'/>"}) {
        EXPECT_THROW(load(shapes), ContentError) << shapes;
    }
    EXPECT_THROW(load("<g id='hat'/>", "drawing#cap"), ContentError);
}

}  // namespace
}  // namespace hedgerow

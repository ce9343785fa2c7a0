/*
 * Paints small pictures onto a sheet and compares the red of single pixels with values worked out
 * by hand. Most tests go through paint, which saves a screenshot to a file and loads it back;
 * paint_accelerated draws with an accelerated renderer and reads the pixels from there. Both leave
 * their result in the same image, from which red_at reads, so a painting has to be checked before
 * the next one replaces it.
 */
#include <SDL_image.h>

#include "platform/sdl/resources.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_painter.h"
#include "support/engine_test.h"

namespace hedgerow {
namespace {

// Twice the 20 units of the test picture, so that a scale of 2 fills the sheet exactly.
constexpr Vec2 sheet{40, 40};

class Painting : public EngineTest {
protected:
    void SetUp() override {
        // The left half is red 100. The right half is red 200 at half opacity inside a group of
        // half opacity, which leaves 200 * 0.5 * 0.5 = 50 over black. The ramp is not displayed
        // with the rest and shows only when asked for as "tile#ramp"; it runs from 0 at the top to
        // 200 at the bottom.
        content.write("tile.svg", R"svg(
            <svg viewBox='-10 -10 20 20'>
                <rect x='-10' y='-10' width='10' height='20' fill='#640000'/>
                <g id='ramp' display='none'><rect x='-10' y='-10' width='20' height='20' fill='url(#red)'/></g>
                <g opacity='0.5'><rect y='-10' width='10' height='20' fill='#c80000' opacity='0.5'/></g>
                <linearGradient id='red' x2='0' y2='1'>
                    <stop offset='0' stop-color='#000000'/><stop offset='1' stop-color='#c80000'/>
                </linearGradient>
            </svg>)svg");
        boot();
    }

    void paint(const std::function<void(Painter&)>& draw) {
        const std::string file = content.path() + "/screenshot.png";
        save_screenshot(file, draw, sheet);
        image.reset(IMG_Load(file.c_str()));
    }

    /// Through the renderer that a window gets from a graphics card, which blends premultiplied colours, off
    /// the screen. False where there is no such renderer.
    bool paint_accelerated(const std::function<void(Painter&)>& draw) {
        // SDL picks its video driver when the subsystem starts, so the hint has to be set before
        // that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        bool painted = false;
        {
            // The inner block ends the renderer and then the window, in this order, before the
            // video subsystem they belong to is shut down.
            const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
                "painting", 0, 0, truncated(sheet.x), truncated(sheet.y), SDL_WINDOW_HIDDEN));
            const Renderer renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)
                                           : nullptr);
            if (renderer) {
                SdlPainter(*renderer).paint({0, 0, truncated(sheet.x), truncated(sheet.y)}, 1, draw);
                image = blank_surface(truncated(sheet.x), truncated(sheet.y));
                painted = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image->pixels,
                                               image->pitch) == 0;
            }
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return painted;
    }

    /// Over the whole sheet, unless placed otherwise.
    void draw(Painter& painter, const std::string& name, Color tint = {},
              const Affine& placement = Affine::of(sheet * 0.5f, 0, {2, 2})) {
        // The bounds run from -10 to 10, so the default placement, centred and doubled, spreads
        // them from 0 to 40.
        const Picture& picture = library->get<Picture>(name);
        painter.picture(picture, picture.bounds, placement, tint);
    }

    int red_at(int x, int y) const { return pixel_at(*image, x, y).r; }

    Surface image;
};

TEST_F(Painting, OpacitiesMultiplyAndGradientsSpanTheirShape) {
    paint([&](Painter& painter) { draw(painter, "tile"); });
    EXPECT_NEAR(red_at(0, 0), 100, 3);
    EXPECT_NEAR(red_at(39, 39), 50, 3);

    paint([&](Painter& painter) { draw(painter, "tile#ramp"); });
    // The ramp gains 200 over 40 rows, 5 in each. Row 10 is a quarter of the way down, at 50, and
    // row 30 three quarters, at 150; the tolerance allows for about one row.
    EXPECT_NEAR(red_at(20, 10), 50, 6);
    EXPECT_NEAR(red_at(20, 30), 150, 6);
}

TEST_F(Painting, AHugeSlantedPictureKeepsItsColours) {
    // At a scale of 60 the picture is 1200 pixels wide with its centre off the sheet, so the sheet
    // shows a small piece out of the left half.
    paint([&](Painter& painter) { draw(painter, "tile", {}, Affine::of({200, 100}, 20, {60, 60})); });
    EXPECT_NEAR(red_at(20, 20), 100, 3);
}

TEST_F(Painting, ManyNewImagesInOneFrameEachShowTheirOwnPicture) {
    paint([&](Painter& painter) {
        draw(painter, "tile", {}, Affine::of({10, 10}));
        draw(painter, "tile#ramp", {}, Affine::of({30, 10}));
        draw(painter, "tile", {}, Affine::of({10, 30}, 0, {0.6f, 0.6f}));
        draw(painter, "tile#ramp", {}, Affine::of({30, 30}, 0, {0.6f, 0.6f}));
    });
    // At full size a tile reaches 10 pixels from its centre and at 0.6 it reaches 6, so columns 7
    // and 13 fall into the left and right half of both. Four rows above and below the centre, the
    // large ramp has about 60 and 140, the small one about 33 and 167: more than 60 apart either
    // way.
    for (const int y : {10, 30}) {
        EXPECT_NEAR(red_at(7, y), 100, 3) << y;
        EXPECT_NEAR(red_at(13, y), 50, 3) << y;
        EXPECT_LT(red_at(30, y - 4), red_at(30, y + 4) - 60) << y;
    }
}

TEST_F(Painting, ATintDarkensBelowOneAndBrightensAbove) {
    // The strongest level gives 100 * 2.4 = 240, still below 255, so that no result is cut off at
    // full red.
    for (const float level : {0.5f, 1.5f, 2.4f}) {
        paint([&](Painter& painter) { draw(painter, "tile", Color::grey(level)); });
        EXPECT_NEAR(red_at(10, 20), 100 * level, 4);
    }
}

TEST_F(Painting, AGraphicsCardTintsAndClipsAsTheSoftwareDoes) {
    for (const float opacity : {1.0f, 0.5f}) {
        for (const float level : {0.5f, 1.5f, 2.4f}) {
            const auto tinted = [&](Painter& painter) {
                draw(painter, "tile", {level, level, level, opacity});
                // The white bar is 40 wide but clipped to 20. It must be white at column 10 and
                // leave the right half of the tile as it was at column 30, for instance 50 * 2.4 *
                // 0.5 = 60.
                painter.push_clip({{0, 0}, {20, 40}});
                painter.fill({{0, 0}, {40, 5}}, {}, {});  // The brightening runs of the tile lie between.
                painter.pop_clip();
            };
            // Ends the whole test as skipped, not failed, on a machine without such a renderer.
            if (!paint_accelerated(tinted)) GTEST_SKIP() << "there is no accelerated renderer";
            EXPECT_NEAR(red_at(10, 20), 100 * level * opacity, 4) << level << " at " << opacity;
            EXPECT_EQ(red_at(10, 2), 255);
            EXPECT_NEAR(red_at(30, 2), 50 * level * opacity, 4);
        }
    }
}

TEST_F(Painting, TilesBetweenPixelsMeetWithoutSeams) {
    paint([&](Painter& painter) {
        const Picture& tile = library->get<Picture>("tile");
        constexpr float width = 5.3f;
        // Each strip shows the picture from -8 to -2.7, wholly within the left half, with its left
        // edge at a fraction of a pixel. Eight strips cover the sheet, and a gap or a doubly
        // blended edge between two would show as a column that is not 100.
        for (float left = 0; left < sheet.x; left += width) {
            painter.picture(tile, {{-8, -10}, {-8 + width, 10}}, Affine::of({left + 8, 10}), {});
        }
    });
    for (int x = 0; x < sheet.x; ++x) EXPECT_NEAR(red_at(x, 10), 100, 3) << x;
}

TEST_F(Painting, ClipsNestAndEnd) {
    paint([&](Painter& painter) {
        painter.push_clip({{0, 0}, {20, 40}});
        // Both clips together leave the square from 0 to 20. The pixels checked at (30, 10) and
        // (10, 30) each lie in one clip and outside the other, so they must stay black; the last
        // fill shows that no clip is left over.
        painter.push_clip({{0, 0}, {40, 20}});
        painter.fill({{}, sheet}, {}, {});
        painter.pop_clip();
        painter.pop_clip();
        painter.fill({{30, 30}, sheet}, {}, {});
    });
    EXPECT_EQ(red_at(10, 10), 255);
    EXPECT_EQ(red_at(30, 10), 0);
    EXPECT_EQ(red_at(10, 30), 0);
    EXPECT_EQ(red_at(35, 35), 255);
}

TEST_F(Painting, AbsurdScalesDrawNothing) {
    paint([&](Painter& painter) {
        for (const float scale : {0.0f, 1e9f, INFINITY, NAN}) {
            const Affine placement = Affine::of(sheet * 0.5f, 30, {scale, scale});
            draw(painter, "tile", {}, placement);
            painter.text("篱", {}, {}, placement);
        }
    });
    // Just beside the centre, where a picture of enormous scale would have left some red.
    EXPECT_EQ(red_at(15, 20), 0);
}

TEST_F(Painting, AScreenshotThatCannotBeWrittenThrows) {
    // The folder in between does not exist, so the file cannot be opened for writing.
    const std::string file = content.path() + "/missing/screenshot.png";
    const auto nothing = [](Painter&) {};
    EXPECT_THROW(save_screenshot(file, nothing, sheet), std::runtime_error);
}

}  // namespace
}  // namespace hedgerow

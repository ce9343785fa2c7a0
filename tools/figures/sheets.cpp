/*
 * Lays out and paints two kinds of image on a lawn background: still pictures in wrapped rows, and
 * animations as rows of evenly spaced frames. Both work out the full size first, since the
 * screenshot needs it, and then pass a function that paints. Sizes are in picture pixels until the
 * zoom is applied, and y grows downwards with the foot at 0. Label heights are not zoomed.
 */
#include "sheets.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/animation/armature.h"
#include "platform/sdl/screenshot.h"

namespace hedgerow {
namespace {

constexpr Color lawn{0.65f, 0.77f, 0.45f};
constexpr Color light_lawn{0.71f, 0.81f, 0.49f};
constexpr Color ink{0.17f, 0.13f, 0.21f};
constexpr Color event_red{0.65f, 0.1f, 0.1f};

/// A lawn cell around a plant's foot, in picture pixels.
constexpr Box cell{{-60, -84}, {60, 36}};
constexpr float label_height = 22;
constexpr float sheet_width = 1500;
constexpr int frames_per_strip = 9;

/// The room that a drawing and its cell take up.
Box stage_for(const Box& bounds) {
    return Box{{std::min(bounds.min.x, cell.min.x), std::min(bounds.min.y, cell.min.y)},
               {std::max(bounds.max.x, cell.max.x), std::max(bounds.max.y, cell.max.y)}}
        .grown(8);
}

void draw_ground(Painter& painter, const Affine& place) {
    painter.fill(cell, place, light_lawn);
    // A line one picture pixel thick at the height of the foot, y = 0.
    painter.fill({{cell.min.x, -0.5f}, {cell.max.x, 0.5f}}, place, ink * Color::faded(0.3f));
}

void draw_label(Painter& painter, std::string_view text, Vec2 centre, Color color = ink) {
    painter.text(text, {.size = 14, .color = color}, Box::around(centre, {0, label_height}), {});
}

/// The events since the frame before, which is `step` earlier.
std::string events_until(const Animation& animation, float phase, float step) {
    std::string names;
    for (const Animation::Event& event : animation.events) {
        // The range excludes its start and includes its end, so neighbouring frames never both
        // list an event. With a step of 0.125, an event at phase 0.3 falls to frame 3, which
        // covers 0.25 to 0.375, and one at phase 0 falls to frame 0.
        if (event.phase > phase - step && event.phase <= phase) names += event.name + " ";
    }
    return names;
}

// The armature is taken by value, so playing one animation leaves no trace in the next strip.
void draw_strip(Painter& painter, Armature armature, const Animation& animation, const Box& stage, float top,
                float zoom) {
    // Nine frames have eight gaps, so the first shows phase 0 and the last phase 1.
    constexpr float step = 1.0f / (frames_per_strip - 1);
    const Vec2 size = stage.size() * zoom;
    armature.play(animation.name, 1);
    // Makes one animate() call cover one gap instead of one game frame: for a 2 s animation that
    // is 0.25 s.
    armature.set_time_scale(animation.length * step / frame_time);
    painter.text(
        fmt::format("{}  {} s, {}", animation.name, animation.length, animation.loops ? "loop" : "once"),
        {.size = 14, .color = ink, .anchor = {0, 0.5f}}, {{8, top}, {8, top + label_height}}, {});

    // Puts the top left corner of the frame's stage just under the title line, at a multiple of
    // the stage's width.
    const auto foot = [&](int frame) {
        return Vec2{size.x * static_cast<float>(frame), top + label_height} - stage.min * zoom;
    };
    // All the cells come before the first figure; otherwise a cell would paint over a figure that
    // reaches in from the frame before.
    for (int frame = 0; frame < frames_per_strip; ++frame)
        draw_ground(painter, Affine::of(foot(frame), 0, {zoom, zoom}));
    for (int frame = 0; frame < frames_per_strip; ++frame) {
        // The armature draws in world units, so they are turned back into picture pixels before
        // the frame's placing is applied.
        armature.draw(painter, Affine::of(foot(frame), 0, {zoom, zoom}) * picture_to_world.inverse());
        draw_label(painter, events_until(animation, step * static_cast<float>(frame), step),
                   foot(frame) + Vec2{0, 24 * zoom}, event_red);
        // Advances after drawing, so that frame 0 shows the start of the animation.
        armature.animate();
    }
}

}  // namespace

void save_contact_sheet(const std::string& file, const std::vector<const Picture*>& pictures, float zoom) {
    struct Row {
        std::vector<std::pair<const Picture*, float>> feet;
        float width = 0;
        float above = 0;
        float below = 0;
    };
    std::vector<Row> rows(1);
    for (const Picture* picture : pictures) {
        const Box stage = Affine::of({}, 0, {zoom, zoom})(stage_for(picture->bounds));
        // A row of 1400 does not take a stage of 136, as 1536 is over 1500. A picture wider than
        // that gets a row of its own and widens the sheet; if it comes first, the empty row before
        // it has no height.
        if (rows.back().width + stage.size().x > sheet_width) rows.emplace_back();
        Row& row = rows.back();
        // Stages touch without overlapping: two that reach from -68 to 68 have their feet at 68
        // and 204.
        row.feet.emplace_back(picture, row.width - stage.min.x);
        row.width += stage.size().x;
        // A row shares one foot line, so its tallest part above and its deepest part below are
        // kept separately.
        row.above = std::max(row.above, -stage.min.y);
        row.below = std::max(row.below, stage.max.y + label_height);
    }
    Vec2 size;
    for (const Row& row : rows) size = {std::max(size.x, row.width), size.y + row.above + row.below};

    const auto draw = [&](Painter& painter) {
        painter.fill({{}, size}, {}, lawn);
        float top = 0;
        for (const Row& row : rows) {
            for (const auto& [picture, x] : row.feet) {
                const Affine place = Affine::of({x, top + row.above}, 0, {zoom, zoom});
                draw_ground(painter, place);
                painter.picture(*picture, picture->bounds, place, {});
                // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole
                // name.
                draw_label(painter, picture->name.substr(picture->name.rfind('/') + 1),
                           {x, top + row.above + row.below - label_height * 0.75f});
            }
            top += row.above + row.below;
        }
    };
    save_screenshot(file, draw, size);
}

void save_strips(const std::string& file, const Figure& figure, const Box& rest_bounds,
                 const std::vector<const Animation*>& animations, const ForcedDisplays& forced, float zoom) {
    Armature armature;
    armature.figure = &figure;
    // Done before any strip is drawn, so that the copy made for each strip carries the forced
    // displays.
    for (const auto& [slot, display] : forced) {
        armature.show(slot, display);
        armature.set_controller(slot, "null");
    }
    const Box stage = stage_for(rest_bounds).grown(6);
    // Has to match what draw_strip uses: a title line and then the zoomed stage.
    const float row_height = stage.size().y * zoom + label_height;
    const Vec2 size{stage.size().x * zoom * frames_per_strip,
                    row_height * static_cast<float>(animations.size())};

    const auto draw = [&](Painter& painter) {
        painter.fill({{}, size}, {}, lawn);
        float top = 0;
        for (const Animation* animation : animations) {
            draw_strip(painter, armature, *animation, stage, top, zoom);
            top += row_height;
        }
    };
    save_screenshot(file, draw, size);
}

}  // namespace hedgerow

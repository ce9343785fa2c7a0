// Draws the 300-unit battle in a 1280x720 window, and beside it, in a second window of the same kind, what
// bare SDL needs for the same background and the same number of quads: one texture and one call. The two take
// turns frame by frame, so that both see the same load on the machine. Needs a display.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/battle.h"
#include "platform/graphics/draw_order.h"
#include "platform/sdl/rasterise.h"
#include "platform/sdl/window.h"

namespace {

using namespace hedgerow;
using Clock = std::chrono::steady_clock;

constexpr int units = 300;
constexpr int settling_frames = 20 * 60;
constexpr int measured_frames = 300;

/// Passes everything on, noting the corners on the screen of every quad that it will cost.
class QuadRecorder final : public Painter {
public:
    struct Quad {
        std::array<Vec2, 4> corners;
    };
    struct Quads {
        std::vector<Quad> all;
        /// Without the passes that brighten.
        std::vector<Quad> asked;
    };

    explicit QuadRecorder(Painter& painter) : painter_(painter) {}

    void picture(const Picture& picture, const Box& crop, const Affine& to_screen, Color tint) override {
        note(crop, to_screen, tint);
        if (!background && crop.size().x * to_screen.x_axis.length() >= screen_size.x) background = &picture;
        painter_.picture(picture, crop, to_screen, tint);
    }
    void fill(const Box& box, const Affine& to_screen, Color color) override {
        note(box, to_screen, color);
        painter_.fill(box, to_screen, color);
    }
    void text(std::string_view text, const TextStyle& style, const Box& box,
              const Affine& to_screen) override {
        // A letter each, and another for its outline.
        const int passes = style.outline.a > 0 ? 2 : 1;
        float pen = box.min.x;
        for (const char byte : text) {
            if ((byte & 0xc0) == 0x80 || byte == ' ') continue;
            for (int pass = 0; pass < passes; ++pass)
                note({{pen, box.min.y}, {pen + style.size, box.min.y + style.size}}, to_screen, style.color);
            pen += style.size;
        }
        painter_.text(text, style, box, to_screen);
    }
    void push_clip(const Box& screen_box) override { painter_.push_clip(screen_box); }
    void pop_clip() override { painter_.pop_clip(); }

    Quads quads;
    const Picture* background = nullptr;

private:
    /// What the painter draws at all; a tint above 1 costs a pass for every whole step beyond it, as in
    /// QuadBatch.
    void note(const Box& box, const Affine& to_screen, Color tint) {
        if (tint.a <= 0 || !to_screen(box).overlaps({{}, screen_size})) return;
        const Quad quad{{to_screen(box.min), to_screen(Vec2{box.max.x, box.min.y}), to_screen(box.max),
                         to_screen(Vec2{box.min.x, box.max.y})}};
        quads.asked.push_back(quad);
        const float peak = std::min(std::max({tint.r, tint.g, tint.b}), 4.0f);
        quads.all.push_back(quad);
        for (float drawn = 1; drawn + 0.01f < peak; ++drawn) quads.all.push_back(quad);
    }

    Painter& painter_;
};

/// A plain SDL window that draws a background and a number of quads from one texture.
class BareWindow {
public:
    BareWindow(const Picture& background, const Picture& sprite)
        : window_(
              checked(SDL_CreateWindow("bare", 0, 0, truncated(screen_size.x), truncated(screen_size.y), 0),
                      "open a window")),
          renderer_(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw")) {
        background_ = upload(*rasterise(background, truncated(screen_size.x), truncated(screen_size.y)));
        sprite_ = upload(*rasterise(sprite, 512, 512));
    }

    void draw(const std::vector<QuadRecorder::Quad>& quads) {
        vertices_.clear();
        indices_.clear();
        for (const QuadRecorder::Quad& quad : quads) {
            const int first = static_cast<int>(vertices_.size());
            constexpr std::array<SDL_FPoint, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
            for (int i = 0; i < 4; ++i)
                vertices_.push_back(
                    {{quad.corners[i].x, quad.corners[i].y}, {255, 255, 255, 255}, corners[i]});
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
        }
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), background_.get(), nullptr, nullptr);
        SDL_RenderGeometry(renderer_.get(), sprite_.get(), vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        SDL_RenderPresent(renderer_.get());
    }

    std::string renderer_name() const {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_.get(), &info);
        return info.name;
    }

private:
    Texture upload(const SDL_Surface& image) {
        Texture texture(
            checked(SDL_CreateTextureFromSurface(renderer_.get(), const_cast<SDL_Surface*>(&image)),
                    "make a texture"));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    Texture background_;
    Texture sprite_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

}  // namespace

int main() try {
    Battle battle(bench_library(), units);
    battle.run_frames(settling_frames);

    // Frames are timed as they take, not as the display would pace them.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Window window("绿篱", bench_library().get<Picture>("ui/icon"), false);
    QuadRecorder::Quads quads;
    const Picture* background = nullptr;
    const auto draw_game = [&] {
        window.show([&](Painter& painter) {
            QuadRecorder recorder(painter);
            draw_world(recorder);
            quads = std::move(recorder.quads);
            background = recorder.background;
        });
    };
    draw_game();  // Makes the images.
    if (!background) throw std::runtime_error("the battle has no background");
    BareWindow bare(*background, bench_library().get<Picture>("zombies/basic_walker"));

    // Milliseconds: the game, bare SDL with every quad, bare SDL without the brightening passes.
    std::array<std::vector<double>, 3> times;
    std::array<std::vector<double>, 2> counts;
    for (int frame = 0; frame < measured_frames; ++frame) {
        battle.run_frames();
        auto start = Clock::now();
        draw_game();
        times[0].push_back(milliseconds_since(start));

        start = Clock::now();
        bare.draw(quads.all);
        times[1].push_back(milliseconds_since(start));
        start = Clock::now();
        bare.draw(quads.asked);
        times[2].push_back(milliseconds_since(start));
        counts[0].push_back(static_cast<double>(quads.all.size()));
        counts[1].push_back(static_cast<double>(quads.asked.size()));
    }

    const double game = median(times[0]);
    const auto line = [&](std::string_view what, double milliseconds) {
        fmt::print("  {:<44} {:6.2f} ms a frame, {:3.0f} a second, the game takes {:.2f} times as long\n",
                   what, milliseconds, 1000 / milliseconds, game / milliseconds);
    };
    fmt::print("drawing: {} units at 1280x720 through {}, median of {} frames\n", battle.units_alive(),
               bare.renderer_name(), measured_frames);
    fmt::print("  the game                                     {:6.2f} ms a frame, {:3.0f} a second\n", game,
               1000 / game);
    line(fmt::format("bare SDL, the same {:.0f} quads", median(counts[0])), median(times[1]));
    line(fmt::format("bare SDL, {:.0f} quads, none brightening", median(counts[1])), median(times[2]));
} catch (const std::exception& error) {
    fmt::print(stderr, "drawing: {}\n", error.what());
    return 1;
}

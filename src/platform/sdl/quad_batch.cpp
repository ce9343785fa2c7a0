#include "platform/sdl/quad_batch.h"

#include <algorithm>

namespace hedgerow {
namespace {

constexpr float brightest_tint = 4;
// The software renderer's sums overflow on a large slanted triangle, and it then reads outside the texture.
constexpr float longest_slanted_side = 256;
constexpr int most_cuts = 32;

Uint8 channel_byte(float level) {
    return level > 0 ? static_cast<Uint8>(std::min(level, 1.0f) * 255 + 0.5f) : 0;
}

bool is_software(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

/// Over premultiplied colours, a quad of alpha 0 adds its colour to what lies below. So a brightening pass
/// blends as the quads around it do, and needs no call of its own: a battle full of flashing units would
/// otherwise cost a call for every part of them.
SDL_BlendMode premultiplied_blending(SDL_Renderer& renderer) {
    const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const Texture probe(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    const bool supported = probe && SDL_SetTextureBlendMode(probe.get(), over) == 0 &&
                           SDL_SetRenderDrawBlendMode(&renderer, over) == 0;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    return supported ? over : SDL_BLENDMODE_BLEND;
}

/// The software renderer truncates a rectangle's place and size apart, which would open seams between tiles.
float nearest_pixel(float coordinate) {
    constexpr float off_half = 0.47f;  // Edges often lie on halves, where rounding errors would part them.
    return std::floor(coordinate + off_half);
}

/// One square of a box that is cut into `cuts` by `cuts`.
Box tile_of(const Box& box, int cuts, int column, int row) {
    const Vec2 step = box.size() * (1.0f / static_cast<float>(cuts));
    const auto crossing = [&](int x, int y) {
        return box.min + Vec2{step.x * static_cast<float>(x), step.y * static_cast<float>(y)};
    };
    return {crossing(column, row), crossing(column + 1, row + 1)};
}

}  // namespace

QuadBatch::QuadBatch(SDL_Renderer& renderer)
    : renderer_(renderer),
      whole_pixels_only_(is_software(renderer)),
      blend_(premultiplied_blending(renderer)) {}

void QuadBatch::add(const Region& region, const Box& box, const Affine& to_pixels, Color tint) {
    const bool slanted = to_pixels.x_axis.y != 0 || to_pixels.y_axis.x != 0;
    if (!whole_pixels_only_ || !region.texture || !slanted) return add_tinted(region, box, to_pixels, tint);

    const Vec2 extent = to_pixels(box).size();
    const int cuts = truncated(std::ceil(std::max(extent.x, extent.y) / longest_slanted_side));
    if (cuts > most_cuts) return;
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts; ++column) {
            add_tinted({region.texture, tile_of(region.area, cuts, column, row)},
                       tile_of(box, cuts, column, row), to_pixels, tint);
        }
    }
}

void QuadBatch::add_tinted(const Region& region, const Box& box, const Affine& to_pixels, Color tint) {
    add_pass(region, box, to_pixels, tint, /*brightening=*/false);
    // A vertex colour can only darken, so what exceeds 1 is added on top.
    const float peak = std::min(std::max({tint.r, tint.g, tint.b}), brightest_tint);
    for (float drawn = 1; drawn + 0.01f < peak; ++drawn) {
        const Color excess{tint.r - drawn, tint.g - drawn, tint.b - drawn, tint.a};
        add_pass(region, box, to_pixels, excess, /*brightening=*/true);
    }
}

bool QuadBatch::continues_run(const Region& region, bool brightening) const {
    if (runs_.empty()) return false;
    const Run& run = runs_.back();
    return run.texture == region.texture && (run.brightening == brightening || premultiplied()) &&
           run.clipped == clipped_ && (!clipped_ || SDL_RectEquals(&run.clip, &clip_));
}

void QuadBatch::add_pass(const Region& region, const Box& box, const Affine& to_pixels, Color tint,
                         bool brightening) {
    if (!continues_run(region, brightening))
        runs_.push_back({region.texture, brightening, clipped_, clip_, vertices_.size()});

    const float weight = premultiplied() ? std::clamp(tint.a, 0.0f, 1.0f) : 1;
    const auto level = [&](float channel) { return channel_byte(std::min(channel, 1.0f) * weight); };
    const SDL_Color color{level(tint.r), level(tint.g), level(tint.b),
                          channel_byte(premultiplied() && brightening ? 0 : tint.a)};
    const auto corner = [&](Vec2 Box::*side, Vec2 Box::*end) {
        Vec2 at = to_pixels(Vec2{(box.*side).x, (box.*end).y});
        if (whole_pixels_only_) at = {nearest_pixel(at.x), nearest_pixel(at.y)};
        vertices_.push_back({{at.x, at.y}, color, {(region.area.*side).x, (region.area.*end).y}});
    };
    corner(&Box::min, &Box::min);
    corner(&Box::max, &Box::min);
    corner(&Box::max, &Box::max);
    corner(&Box::min, &Box::max);
}

void QuadBatch::clip(const SDL_Rect* rect) {
    clipped_ = rect != nullptr;
    clip_ = rect ? *rect : SDL_Rect{};
}

void QuadBatch::submit() {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        const std::size_t end = i + 1 < runs_.size() ? runs_[i + 1].first_vertex : vertices_.size();
        const int quads = static_cast<int>((end - run.first_vertex) / 4);
        for (int quad = static_cast<int>(indices_.size() / 6); quad < quads; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
        }
        const Run* before = i > 0 ? &runs_[i - 1] : nullptr;
        if (!before || before->clipped != run.clipped || !SDL_RectEquals(&before->clip, &run.clip))
            SDL_RenderSetClipRect(&renderer_, run.clipped ? &run.clip : nullptr);
        const SDL_BlendMode blend = premultiplied() || !run.brightening ? blend_ : SDL_BLENDMODE_ADD;
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(&renderer_, blend);
        }
        SDL_RenderGeometry(&renderer_, run.texture, &vertices_[run.first_vertex], quads * 4, indices_.data(),
                           quads * 6);
    }
    runs_.clear();
    vertices_.clear();
}

}  // namespace hedgerow

#pragma once

#include <vector>

#include "platform/sdl/atlas.h"

namespace hedgerow {

/// Gathers a frame's quads, and hands each run of them that shares a texture to SDL in one call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer);

    /// Whether the textures must hold colours multiplied by their alpha. Where the renderer can blend them,
    /// what brightens is drawn in the same run as the rest; elsewhere it needs a run of its own.
    bool premultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }

    /// Stretches the region over `box`; one without a texture is plain white.
    void add(const Region& region, const Box& box, const Affine& to_pixels, Color tint);
    /// Keeps the quads added from now on inside `rect`, or with none inside the whole viewport.
    void clip(const SDL_Rect* rect);
    /// Hands everything gathered to SDL. Until then no texture is in use, so that one filled in the midst of
    /// a frame does not have to wait until all that was drawn before it is on the screen.
    void submit();

private:
    struct Run {
        SDL_Texture* texture;
        bool brightening;
        bool clipped;
        SDL_Rect clip;
        std::size_t first_vertex;
    };

    bool continues_run(const Region& region, bool brightening) const;
    void add_tinted(const Region& region, const Box& box, const Affine& to_pixels, Color tint);
    /// `brightening` adds to what lies below instead of covering it.
    void add_pass(const Region& region, const Box& box, const Affine& to_pixels, Color tint,
                  bool brightening);

    SDL_Renderer& renderer_;
    bool whole_pixels_only_;
    /// How every quad blends, if the textures are premultiplied; otherwise how those that cover blend.
    SDL_BlendMode blend_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<Run> runs_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // The same for every run, so it only grows.
};

}  // namespace hedgerow

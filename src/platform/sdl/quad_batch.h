#pragma once

#include <vector>

#include "platform/sdl/atlas.h"

namespace hedgerow {

/// Gathers quads, and hands each run of them that shares a texture to SDL in one call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer);

    /// Whether the textures must hold colours multiplied by their alpha. Where the renderer can blend them,
    /// what brightens is drawn in the same run as the rest; elsewhere it needs a run of its own.
    bool premultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }

    /// Stretches the region over `box`; one without a texture is plain white.
    void add(const Region& region, const Box& box, const Affine& to_pixels, Color tint);
    void flush();

private:
    void add_tinted(const Region& region, const Box& box, const Affine& to_pixels, Color tint);
    /// `brightening` adds to what lies below instead of covering it.
    void add_pass(const Region& region, const Box& box, const Affine& to_pixels, Color tint,
                  bool brightening);

    SDL_Renderer& renderer_;
    bool whole_pixels_only_;
    /// How every quad blends, if the textures are premultiplied; otherwise how those that cover blend.
    SDL_BlendMode blend_;
    SDL_Texture* texture_ = nullptr;
    bool brightening_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // The same for every run, so it only grows.
};

}  // namespace hedgerow

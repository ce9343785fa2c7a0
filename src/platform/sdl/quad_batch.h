#pragma once

#include <vector>

#include "platform/sdl/atlas.h"

namespace hedgerow {

/// Gathers quads, and hands each run of them that shares a texture to SDL in one call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer);

    /// Stretches the region over `box`; one without a texture is plain white.
    void add(const Region& region, const Box& box, const Affine& to_pixels, Color tint);
    void flush();

private:
    void add_tinted(const Region& region, const Box& box, const Affine& to_pixels, Color tint);
    void add_pass(const Region& region, const Box& box, const Affine& to_pixels, Color tint,
                  SDL_BlendMode blend);

    SDL_Renderer& renderer_;
    bool whole_pixels_only_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // The same for every run, so it only grows.
};

}  // namespace hedgerow

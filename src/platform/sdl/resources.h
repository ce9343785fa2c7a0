#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace hedgerow {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something that a C library made and `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on a result that means success; otherwise throws, with SDL's reason.
template <class T>
T checked(T result, const std::string& attempt) {
    if (!result) throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
    return result;
}

/// Transparent, with the bytes of each pixel in the order red, green, blue, alpha.
inline Surface blank_surface(int width, int height) {
    return Surface(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                           "make an image"));
}

/// Of a surface laid out like a blank one.
inline SDL_Color& pixel_at(const SDL_Surface& surface, int x, int y) {
    return static_cast<SDL_Color*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

}  // namespace hedgerow

#include "platform/sdl/rasterise.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace hedgerow {

Surface rasterise(const Picture& picture, int width, int height) {
    // A transform in place of a view box, which the rasteriser would fit only to the nearest whole pixel.
    const Box& bounds = picture.bounds;
    const std::string document = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="scale({:f} {:f}) translate({:f} {:f})">{}</g></svg>)svg",
        width, height, width / bounds.size().x, height / bounds.size().y, -bounds.min.x, -bounds.min.y,
        picture.svg);
    const Owned<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())));
    return Surface(checked(IMG_LoadSVG_RW(source.get()), "draw " + picture.name));
}

}  // namespace hedgerow

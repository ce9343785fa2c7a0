/*
 * Paints a frame into memory with SDL's software renderer at three times the size, shrinks it by
 * averaging blocks of pixels, and writes the result as a PNG. Each step throws if SDL reports
 * failure in making the surface, the renderer or the file.
 */
#include "platform/sdl/screenshot.h"

#include <SDL_image.h>

#include "platform/sdl/sdl_painter.h"

namespace hedgerow {
namespace {

/// The software renderer neither filters turned images nor places them between pixels, so it paints this
/// many times too large.
constexpr int oversampling = 3;

SDL_Color block_average(const SDL_Surface& image, int left, int top) {
    int red = 0, green = 0, blue = 0;
    for (int y = top; y < top + oversampling; ++y) {
        for (int x = left; x < left + oversampling; ++x) {
            const SDL_Color pixel = pixel_at(image, x, y);
            red += pixel.r;
            green += pixel.g;
            blue += pixel.b;
        }
    }
    // Nine pixels make one: a sum of 1000 gives 111, the remainder being dropped. Nine bytes of
    // 255 give 255 again, so the result fits.
    const auto mean = [](int sum) { return static_cast<Uint8>(sum / (oversampling * oversampling)); };
    return {mean(red), mean(green), mean(blue), 255};
}

Surface reduced(const SDL_Surface& large) {
    Surface image = blank_surface(large.w / oversampling, large.h / oversampling);
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            pixel_at(*image, x, y) = block_average(large, x * oversampling, y * oversampling);
        }
    }
    return image;
}

}  // namespace

void save_screenshot(const std::string& file, const std::function<void(Painter&)>& draw, Vec2 size) {
    const Surface large = blank_surface(truncated(size.x) * oversampling, truncated(size.y) * oversampling);
    const Renderer renderer(checked(SDL_CreateSoftwareRenderer(large.get()), "make a renderer"));
    // The density of 3 enlarges the output only; `draw` still works in the units of `size`.
    SdlPainter(*renderer).paint({0, 0, large->w, large->h}, oversampling, draw);
    // SDL may hold back drawing commands, and the surface's pixels are read directly next.
    SDL_RenderFlush(renderer.get());
    checked(IMG_SavePNG(reduced(*large).get(), file.c_str()) == 0, "write " + file);
}

}  // namespace hedgerow

/*
 * Packs small images onto shared square pages and gives each large one a texture of its own. A
 * caller first reserves a room, which fixes the texture and its coordinates, and later fills it
 * with an image of exactly that size. Pages are divided into shelves, rows of equal height that
 * are used up from left to right. Space returns only through clear, which drops the textures that
 * earlier rooms refer to.
 */
#include "platform/sdl/atlas.h"

#include <algorithm>
#include <stdexcept>

namespace hedgerow {
namespace {

constexpr int page_side = 2048;
// With a border of one pixel on each side this makes 512, so four of the tallest shelves fill a
// page exactly.
constexpr int largest_packed_side = 510;
constexpr int shelf_height_step = 16;

/// With its edge repeated all round, so that filtering never reaches a neighbour and tiles meet without
/// seams.
Surface with_border(const SDL_Surface& image) {
    Surface result = blank_surface(image.w + 2, image.h + 2);
    for (int y = 0; y < result->h; ++y) {
        // Clamping repeats the outer rows: for an image 3 high, rows 0 to 4 take source rows 0, 0,
        // 1, 2, 2.
        const SDL_Color* row = &pixel_at(image, 0, std::clamp(y - 1, 0, image.h - 1));
        pixel_at(*result, 0, y) = row[0];
        std::copy_n(row, image.w, &pixel_at(*result, 1, y));
        pixel_at(*result, image.w + 1, y) = row[image.w - 1];
    }
    return result;
}

void premultiply(SDL_Surface& image) {
    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) {
            SDL_Color& pixel = pixel_at(image, x, y);
            const auto weighed = [&](Uint8 channel) {
                // Adding 127 rounds to the nearest value: 200 at alpha 200 gives 40127 / 255 =
                // 157, where plain division would give 156.
                return static_cast<Uint8>((channel * pixel.a + 127) / 255);
            };
            pixel = {weighed(pixel.r), weighed(pixel.g), weighed(pixel.b), pixel.a};
        }
    }
}

void upload(const SDL_Surface& image, SDL_Texture* texture, int x, int y) {
    const SDL_Rect place{x, y, image.w, image.h};
    checked(SDL_UpdateTexture(texture, &place, image.pixels, image.pitch) == 0, "fill a texture");
}

Vec2 on_page(int x, int y) {
    return {static_cast<float>(x) / page_side, static_cast<float>(y) / page_side};
}

}  // namespace

Atlas::Room Atlas::reserve(int width, int height) {
    if (std::max(width, height) > largest_packed_side) {
        SDL_Texture* texture = add_texture(width, height);
        return {{texture, {{0, 0}, {1, 1}}}, texture, {0, 0, width, height}, false};
    }
    Shelf& shelf = shelf_for(width + 2, height + 2);
    // Skips the border, so the coordinates cover only the image. A first image of 30 by 20 gets a
    // shelf 32 high and the place (1, 1), and the next one begins at x = 32.
    const Vec2 corner = on_page(shelf.free.x + 1, shelf.free.y + 1);
    const Room room{{shelf.page, {corner, corner + on_page(width, height)}},
                    shelf.page,
                    {shelf.free.x + 1, shelf.free.y + 1, width, height},
                    true};
    shelf.free.x += width + 2;
    shelf.free.w -= width + 2;
    return room;
}

void Atlas::fill(const Room& room, const SDL_Surface& image) {
    const SDL_Rect& place = room.place;
    if (image.w != place.w || image.h != place.h)
        throw std::runtime_error("an image is not the size reserved");
    if (room.bordered) {
        const Surface bordered = with_border(image);
        if (premultiplied_) premultiply(*bordered);
        // The place is that of the image itself, so the border starts one pixel further up and
        // left.
        upload(*bordered, room.texture, place.x - 1, place.y - 1);
    } else if (premultiplied_) {
        // Premultiplying works in place, so it needs a copy to leave the caller's image unchanged.
        const Surface copy(checked(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&image)), "copy an image"));
        premultiply(*copy);
        upload(*copy, room.texture, place.x, place.y);
    } else {
        upload(image, room.texture, place.x, place.y);
    }
}

void Atlas::clear() {
    shelves_.clear();
    textures_.clear();
    pixels_ = 0;
}

Atlas::Shelf& Atlas::shelf_for(int width, int height) {
    // Rounding up lets images of similar height share a shelf: 22 and 30 both become 32.
    height = (height + shelf_height_step - 1) / shelf_height_step * shelf_height_step;
    for (Shelf& shelf : shelves_) {
        if (shelf.free.h == height && shelf.free.w >= width) return shelf;
    }
    // With no shelves yet, this counts as a full page, so the test below fails and back() is not
    // called on an empty list. New shelves open only on the last page.
    const int top = shelves_.empty() ? page_side : shelves_.back().free.y + shelves_.back().free.h;
    if (top + height <= page_side) {
        return shelves_.emplace_back(Shelf{shelves_.back().page, {0, top, page_side, height}});
    }
    return shelves_.emplace_back(Shelf{add_texture(page_side, page_side), {0, 0, page_side, height}});
}

SDL_Texture* Atlas::add_texture(int width, int height) {
    Texture texture(checked(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
        "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // Widened before multiplying, so that the product is not computed as an int.
    pixels_ += static_cast<std::size_t>(width) * height;
    return textures_.emplace_back(std::move(texture)).get();
}

}  // namespace hedgerow

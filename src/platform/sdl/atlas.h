#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/sdl/resources.h"

namespace hedgerow {

/// A part of a texture, in fractions of its size.
struct Region {
    SDL_Texture* texture = nullptr;
    Box area;
};

/// Packs small images into shared textures, so that many can be drawn in one call.
class Atlas {
public:
    /// No image may be wider or higher than this.
    static constexpr int largest_side = 4096;

    /// With `premultiplied`, each texture holds its colours multiplied by their alpha.
    Atlas(SDL_Renderer& renderer, bool premultiplied) : renderer_(renderer), premultiplied_(premultiplied) {}

    /// Room for an image, made before the image itself so that it can be drawn elsewhere in the meantime.
    struct Room {
        Region region;
        SDL_Texture* texture;
        SDL_Rect place;  ///< Of the image in its texture, without the border if it has one.
        bool bordered;
    };

    /// The region lasts until `clear`.
    Region add(const SDL_Surface& image) {
        const Room room = reserve(image.w, image.h);
        fill(room, image);
        return room.region;
    }
    /// Until `fill`, what the room's region shows is undefined.
    Room reserve(int width, int height);
    /// With an image of the size reserved; throws for another size.
    void fill(const Room& room, const SDL_Surface& image);
    void clear();
    /// The size of all its textures together.
    std::size_t pixels() const { return pixels_; }

private:
    /// A row of images of about one height; `free` is what is left of it.
    struct Shelf {
        SDL_Texture* page;
        SDL_Rect free;
    };

    Shelf& shelf_for(int width, int height);
    SDL_Texture* add_texture(int width, int height);

    SDL_Renderer& renderer_;
    bool premultiplied_;
    std::vector<Texture> textures_;
    std::vector<Shelf> shelves_;
    std::size_t pixels_ = 0;
};

}  // namespace hedgerow

#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/graphics/painter.h"
#include "platform/sdl/font.h"
#include "platform/sdl/quad_batch.h"

namespace hedgerow {

struct TextLine;

/// Paints through an SDL renderer, from images made at the size at which they appear.
/// It knows pictures by their address, so they must outlive it.
class SdlPainter final : public Painter {
public:
    explicit SdlPainter(SDL_Renderer& renderer)
        : renderer_(renderer), batch_(renderer), atlas_(renderer, batch_.premultiplied()) {}

    /// Paints one frame into `viewport`, at `density` real pixels to each of the screen's, and black around
    /// it.
    void paint(const SDL_Rect& viewport, float density, const std::function<void(Painter&)>& draw);

    void picture(const Picture& picture, const Box& crop, const Affine& to_screen, Color tint) override;
    void fill(const Box& box, const Affine& to_screen, Color color) override;
    void text(std::string_view text, const TextStyle& style, const Box& box,
              const Affine& to_screen) override;
    void push_clip(const Box& screen_box) override;
    void pop_clip() override;

    /// Draws the new images that the frame has needed so far, as `paint` does once `draw` is done.
    void make_unmade_images();

private:
    struct PictureImage {
        float scale;
        Region region;
    };

    /// An image whose room is in the atlas, to be drawn before the frame goes to the screen.
    struct Unmade {
        const Picture* picture;
        Atlas::Room room;
        Surface drawn;
    };

    struct GlyphImage {
        Region region;
        Box box;  ///< In its own pixels, from the pen.
    };

    /// One pass over a text: its letters or their outlines.
    struct Lettering {
        int pixel_size;
        int outline;
        Color color;
    };

    void forget_images();
    Region image_of(const Picture& picture, float scale);
    const GlyphImage& image_of(char32_t letter, const Lettering& lettering);
    void write_line(const TextLine& line, float size, const Lettering& lettering, const Affine& to_screen);
    bool in_sight(const Box& screen_box) const;
    Affine to_pixels(const Affine& to_screen) const;
    void apply_clip();

    SDL_Renderer& renderer_;
    Font font_;
    QuadBatch batch_;
    Atlas atlas_;
    std::unordered_map<const Picture*, std::vector<PictureImage>> pictures_;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs_;
    std::vector<Unmade> unmade_;
    std::size_t pixel_budget_ = 0;
    float density_ = 1;
    std::vector<Box> clips_;  ///< The whole screen first, each inside the one before.
};

}  // namespace hedgerow

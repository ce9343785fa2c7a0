#include "platform/sdl/sdl_painter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/graphics/cropping.h"
#include "platform/graphics/line_breaking.h"
#include "platform/sdl/rasterise.h"

namespace hedgerow {
namespace {

// Measures of text, as fractions of its size.
constexpr float line_pitch = 1.3f;
constexpr float baseline_in_line = 1.01f;
constexpr float outline_width = 0.09f;

constexpr float largest_picture_scale = 8;
constexpr float small_picture = 200;
constexpr float extra_detail = 1.75f;
constexpr int largest_glyph = 400;
constexpr std::size_t spare_pixels = 32 << 20;
/// The most threads that make one frame's new images together, this one included.
constexpr unsigned image_makers = 4;

/// Images are made only at these scales, so that a pulsing figure keeps its images. They include the scales
/// of the interface and of the world at rest.
float image_scale(float shown_scale) {
    static constexpr std::array steps{0.125f, 0.1875f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f, 1.5f,
                                      2.0f,   3.0f,    4.0f,  6.0f,   8.0f, 16.0f, 48.0f};
    constexpr float unnoticed_stretch = 1.12f;
    return *std::find_if(steps.begin(), steps.end() - 1,
                         [&](float step) { return shown_scale <= step * unnoticed_stretch; });
}

float largest_scale(const Affine& map) {
    return std::max(map.x_axis.length(), map.y_axis.length());
}

/// A part that is stretched out of shape is the edge or the middle of a panel, and has no detail to lose.
float scale_of_part(const Affine& map) {
    const float smallest = std::min(map.x_axis.length(), map.y_axis.length());
    const bool in_shape = largest_scale(map) < smallest * 1.01f;
    return in_shape ? smallest : std::min(smallest, 2.0f);
}

int whole_pixels(float length, int most) {
    return std::clamp(truncated(length + 0.5f), 1, most);
}

/// The part of `region` that shows `part`, when all of it shows `whole`.
Region cropped(const Region& region, const Box& whole, const Box& part) {
    const Vec2 rate{region.area.size().x / whole.size().x, region.area.size().y / whole.size().y};
    const auto place = [&](Vec2 point) {
        const Vec2 offset = point - whole.min;
        return Vec2{std::min(region.area.min.x + offset.x * rate.x, region.area.max.x),
                    std::min(region.area.min.y + offset.y * rate.y, region.area.max.y)};
    };
    return {region.texture, {place(part.min), place(part.max)}};
}

}  // namespace

void SdlPainter::paint(const SDL_Rect& viewport, float density, const std::function<void(Painter&)>& draw) {
    // Images left unmade by a frame that failed hold rooms with nothing in them.
    if (density != density_ || atlas_.pixels() > pixel_budget_ || !unmade_.empty()) forget_images();
    const bool afresh = atlas_.pixels() == 0;
    density_ = density;
    clips_ = {Box{{}, {viewport.w / density, viewport.h / density}}};

    SDL_RenderSetViewport(&renderer_, &viewport);
    apply_clip();
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    draw(*this);
    make_unmade_images();
    batch_.submit();

    // Measured from what one frame needs, so that even a huge window does not start afresh every frame.
    if (afresh) pixel_budget_ = 2 * atlas_.pixels() + spare_pixels;
}

void SdlPainter::picture(const Picture& picture, const Box& crop, const Affine& to_screen, Color tint) {
    const Box part = common_part(crop, picture.bounds);
    if (tint.a <= 0 || !has_area(part) || !in_sight(to_screen(part))) return;
    const bool whole = part.size() == picture.bounds.size();
    const Region region =
        image_of(picture, image_scale(whole ? largest_scale(to_screen) : scale_of_part(to_screen)));
    batch_.add(whole ? region : cropped(region, picture.bounds, part), part, to_pixels(to_screen), tint);
}

void SdlPainter::fill(const Box& box, const Affine& to_screen, Color color) {
    if (color.a > 0 && in_sight(to_screen(box))) batch_.add({}, box, to_pixels(to_screen), color);
}

void SdlPainter::text(std::string_view text, const TextStyle& style, const Box& box,
                      const Affine& to_screen) {
    if (style.size <= 0 || style.color.a <= 0) return;
    const std::vector<TextLine> lines =
        break_lines(text, box.size().x, [&](char32_t letter) { return font_.advance(letter) * style.size; });
    const float pitch = style.size * line_pitch;
    const float top = box.min.y + (box.size().y - pitch * lines.size()) * style.anchor.y;

    const auto write = [&](const Lettering& lettering) {
        Vec2 pen{0, top + style.size * baseline_in_line};
        for (const TextLine& line : lines) {
            pen.x = box.min.x + (box.size().x - line.width) * style.anchor.x;
            write_line(line, style.size, lettering, to_screen * Affine::of(pen));
            pen.y += pitch;
        }
    };
    const int size =
        whole_pixels(style.size * image_scale(largest_scale(to_screen)) * density_, largest_glyph);
    if (style.outline.a > 0) write({size, whole_pixels(size * outline_width, size), style.outline});
    write({size, 0, style.color});
}

void SdlPainter::write_line(const TextLine& line, float size, const Lettering& lettering,
                            const Affine& to_screen) {
    if (!in_sight(to_screen(Box{{}, {line.width, 0}}.grown(size)))) return;
    const Affine line_to_pixels = to_pixels(to_screen);
    const float shrink = size / lettering.pixel_size;
    Affine placement = line_to_pixels * Affine::of({}, 0, {shrink, shrink});
    // Upright letters at about their image's size are crispest laid pixel on pixel.
    const bool on_grid = distance(placement.x_axis, {1, 0}) + distance(placement.y_axis, {0, 1}) < 0.07f;

    Vec2 pen;
    for (const char32_t letter : line.letters) {
        const Vec2 at = placement.origin = line_to_pixels(pen);
        const GlyphImage& glyph = image_of(letter, lettering);
        batch_.add(glyph.region, glyph.box,
                   on_grid ? Affine::of({std::round(at.x), std::round(at.y)}) : placement, lettering.color);
        pen.x += font_.advance(letter) * size;
    }
}

void SdlPainter::push_clip(const Box& screen_box) {
    clips_.push_back(common_part(clips_.back(), screen_box));
    apply_clip();
}

void SdlPainter::pop_clip() {
    if (clips_.size() > 1) clips_.pop_back();
    apply_clip();
}

void SdlPainter::apply_clip() {
    const auto pixel = [&](float coordinate) { return truncated(coordinate * density_ + 0.5f); };
    const auto [min, max] = clips_.back();
    const SDL_Rect rect{pixel(min.x), pixel(min.y), pixel(max.x) - pixel(min.x), pixel(max.y) - pixel(min.y)};
    batch_.clip(clips_.size() > 1 ? &rect : nullptr);
}

/// False also for a box that is not finite, or too vast for the renderer's arithmetic.
bool SdlPainter::in_sight(const Box& screen_box) const {
    constexpr float vast = 20'000;
    const Vec2 size = screen_box.size();
    return size.x < vast && size.y < vast && has_area(clips_.back()) && screen_box.overlaps(clips_.back());
}

Affine SdlPainter::to_pixels(const Affine& to_screen) const {
    return {to_screen.x_axis * density_, to_screen.y_axis * density_, to_screen.origin * density_};
}

void SdlPainter::forget_images() {
    unmade_.clear();
    pictures_.clear();
    glyphs_.clear();
    atlas_.clear();
}

Region SdlPainter::image_of(const Picture& picture, float scale) {
    const Vec2 size = picture.bounds.size();
    const float side = std::max(size.x, size.y);
    scale = std::min(scale, largest_picture_scale) * density_;
    // Small pictures turn and lie between pixels, where an image of just their size would blur.
    if (side * scale < small_picture) scale *= extra_detail;
    scale = std::min(scale, Atlas::largest_side / side);
    std::vector<PictureImage>& images = pictures_[&picture];
    for (const PictureImage& image : images) {
        if (image.scale == scale) return image.region;
    }
    // The image is drawn with the others that the frame needs, once the frame has been laid out.
    const Atlas::Room room = atlas_.reserve(whole_pixels(size.x * scale, Atlas::largest_side),
                                            whole_pixels(size.y * scale, Atlas::largest_side));
    unmade_.push_back({&picture, room, nullptr});
    return images.emplace_back(PictureImage{scale, room.region}).region;
}

/// Several threads draw them, so that a large figure's many new parts do not make its first frame late.
void SdlPainter::make_unmade_images() {
    if (unmade_.empty()) return;
    std::atomic<std::size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto make_some = [&] {
        for (std::size_t index; (index = next++) < unmade_.size();) {
            Unmade& image = unmade_[index];
            try {
                image.drawn = rasterise(*image.picture, image.room.place.w, image.room.place.h);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        const auto helpers = std::min<std::size_t>(
            {unmade_.size(), image_makers, std::max(1u, std::thread::hardware_concurrency())});
        std::vector<std::jthread> threads;
        for (std::size_t helper = 1; helper < helpers; ++helper) threads.emplace_back(make_some);
        make_some();
    }
    if (failure) std::rethrow_exception(failure);  // What is left unmade is forgotten in the next frame.
    for (const Unmade& image : unmade_) atlas_.fill(image.room, *image.drawn);
    unmade_.clear();
}

const SdlPainter::GlyphImage& SdlPainter::image_of(char32_t letter, const Lettering& lettering) {
    const std::uint64_t key = std::uint64_t{letter} << 32 | lettering.pixel_size << 16 | lettering.outline;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    const auto [image, corner] = font_.render(letter, lettering.pixel_size, lettering.outline);
    const Vec2 size{static_cast<float>(image->w), static_cast<float>(image->h)};
    return glyphs_[key] = {atlas_.add(*image), {corner, corner + size}};
}

}  // namespace hedgerow

/*
 * Finds a font through fontconfig, measures its letters and renders them as white images with
 * SDL_ttf. The constructor opens the same file twice: one handle stays at a fixed size for widths,
 * the other changes size and outline with each rendering. Widths are cached; images are not, and
 * belong to the caller.
 */
#include "platform/sdl/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace hedgerow {
namespace {

constexpr int measuring_size = 512;

/// Falls back on any installed font that has Chinese.
std::string find_font_file() {
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn")));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("no font was found; install fonts-wqy-microhei");
    }
    // The pattern owns the characters, so they are copied into the result before it is destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

Font::Font() {
    const std::string file = find_font_file();
    for (auto* font : {&measuring_, &drawing_}) {
        font->reset(checked(TTF_OpenFont(file.c_str(), measuring_size), "open " + file));
        TTF_SetFontHinting(font->get(), TTF_HINTING_LIGHT);
    }
    // Fontconfig answers with its nearest match, which may lack Chinese, so one letter is tried.
    if (!TTF_GlyphIsProvided32(drawing_.get(), U'篱')) {
        throw std::runtime_error("no Chinese font was found; install fonts-wqy-microhei");
    }
}

float Font::advance(char32_t letter) {
    const auto [entry, is_new] = advances_.try_emplace(letter);
    if (is_new) {
        int pixels = 0;
        TTF_GlyphMetrics32(measuring_.get(), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 256 pixels at size 512 becomes 0.5, which a caller multiplies by its text
        // size.
        entry->second = static_cast<float>(pixels) / measuring_size;
    }
    return entry->second;
}

Font::Glyph Font::render(char32_t letter, int size, int outline) {
    TTF_Font* font = drawing_.get();
    // Clears the outline of the previous call, since the corner below adds the outline's width
    // itself.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // Allows for ink left of the pen or above the ascent, then for the outline and the clear rim.
    // With left -2, top 30, ascent 40 and outline 3, the corner is (-6, -44).
    const Vec2 corner{static_cast<float>(std::min(left, 0) - outline - 1),
                      static_cast<float>(-std::max(top, TTF_FontAscent(font)) - outline - 1)};

    TTF_SetFontOutline(font, outline);
    constexpr SDL_Color white{255, 255, 255, 255};
    const Surface drawn(TTF_RenderGlyph32_Blended(font, letter, white));
    if (!drawn) return {blank_surface(1, 1), corner};  // A letter without width.

    // A clear rim gives the strokes that touch the edge something to fade into.
    Surface image = blank_surface(drawn->w + 2, drawn->h + 2);
    // Clear but white, so that filtering at the edge does not mix in black.
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 255, 255, 255, 0));
    SDL_Rect inside{1, 1, drawn->w, drawn->h};
    // Copies colour and alpha as they are instead of blending them.
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(drawn.get(), nullptr, image.get(), &inside);
    return {std::move(image), corner};
}

}  // namespace hedgerow

#include "platform/sdl/window.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/sdl/events.h"
#include "platform/sdl/quiet.h"
#include "platform/sdl/rasterise.h"

namespace hedgerow {
namespace {

constexpr int icon_side = 128;
constexpr Vec2 smallest_window = screen_size * 0.25f;

/// Room left on the desktop for the window's title bar and frame.
constexpr int frame_allowance = 48;

/// Where the window opens: the whole display when full, else the game's own size or as much of it as fits.
SDL_Rect first_place(bool fullscreen) {
    SDL_Rect display{};
    SDL_Rect room{};
    if (SDL_GetDisplayBounds(0, &display) != 0 || SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, truncated(screen_size.x),
                truncated(screen_size.y)};
    }
    // Without a window manager, nobody else would make a full-screen window cover the display.
    if (fullscreen) return display;
    const float fits = std::min({1.0f, room.w / screen_size.x, (room.h - frame_allowance) / screen_size.y});
    const Vec2 size = screen_size * std::max(fits, smallest_window.x / screen_size.x);
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, truncated(size.x), truncated(size.y)};
}

SDL_Window* open_window(const std::string& title, bool fullscreen) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const SDL_Rect place = first_place(fullscreen);
    return checked(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags),
                   "open a window");
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL would settle for a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    checked(with_standard_error_muted([] { return SDL_Init(SDL_INIT_VIDEO) == 0; }),
            "find a display to open the window on");
}

Window::Window(const std::string& title, const Picture& icon, bool fullscreen)
    : window_(open_window(title, fullscreen)),
      renderer_(
          checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
      painter_(*renderer_) {
    SDL_SetWindowMinimumSize(window_.get(), truncated(smallest_window.x), truncated(smallest_window.y));
    SDL_SetWindowIcon(window_.get(), rasterise(icon, icon_side, icon_side).get());

    SDL_RendererInfo renderer;
    SDL_GetRendererInfo(renderer_.get(), &renderer);
    log_debug("drawing with {} on {}", renderer.name, SDL_GetCurrentVideoDriver());
}

bool Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // On a dense display the pointer moves in larger units than the pixels that are drawn.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        pass_to_input(event, Letterbox(width, height));
    }
    return true;
}

void Window::show(const std::function<void(Painter&)>& draw) {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Letterbox letterbox(width, height);
    painter_.paint(letterbox.viewport, letterbox.density, draw);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace hedgerow

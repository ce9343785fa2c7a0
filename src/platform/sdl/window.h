#pragma once

#include <functional>
#include <string>

#include "platform/sdl/sdl_painter.h"

namespace hedgerow {

/// Shows the game on the desktop. Throws when there is no display.
class Window {
public:
    Window(const std::string& title, const Picture& icon, bool fullscreen);

    /// Passes what the player has done to the Input; false once they have closed the window.
    bool poll();
    void show(const std::function<void(Painter&)>& draw);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    SdlPainter painter_;
};

}  // namespace hedgerow

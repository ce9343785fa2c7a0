// What the player waits for: from the start of the process to the main menu on the screen, from asking for a
// level to its first picture, and the frame in which a kind of unit first shows. Plays as the game's own main
// does, in a 1280x720 window; needs a display.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "app/frame_pacer.h"
#include "battlefield/unit_record.h"
#include "driver/driver.h"
#include "frontend/game.h"
#include "platform/graphics/draw_order.h"
#include "platform/sdl/mixer_speaker.h"
#include "platform/sdl/window.h"

namespace {

using namespace hedgerow;
using Clock = std::chrono::steady_clock;

constexpr std::string_view main_menu = "场景_主界面";
constexpr std::array levels{"场景_关卡_前院白天", "场景_关卡_后院白天", "场景_关卡_郊外黑夜",
                            "场景_挑战_随机盒子", "场景_无尽_前院白天"};
constexpr int ordinary_frames = 120;
/// How long a new kind is watched for its slowest frame.
constexpr int watched_frames = 150;

/// Seconds since the kernel started this process.
double seconds_alive() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the name, which ends with the last parenthesis; the start time is the 22nd in all.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The label of every unit whose template lies in that folder of the content.
std::vector<std::string> kinds_in(const Library& library, std::string_view folder) {
    std::vector<std::string> kinds;
    for (const auto& [name, definition] : library.definitions()) {
        if (name.starts_with("Obj_") && definition.file.starts_with(folder)) kinds.push_back(name);
    }
    return kinds;
}

class Player {
public:
    Player(const Library& library)
        : window_("绿篱", library.get<Picture>("ui/icon"), false), game_(library, GameOptions{}) {}

    /// One turn of the main loop.
    void play_frame() {
        for (int due = pacer_.take_due_frames(Clock::now()); due > 0; --due) game_.run_frame();
        show();
        std::this_thread::sleep_until(pacer_.next_frame());
    }
    /// Runs a frame and shows it. Answers how long the processor took to run it and to make the picture,
    /// images included but not what the renderer does with them.
    double step_and_show() {
        const auto start = Clock::now();
        game_.run_frame();
        double working = 0;
        window_.poll();
        window_.show([&](Painter& painter) {
            draw_world(painter);
            working = milliseconds_since(start);
        });
        return working;
    }
    void show() {
        window_.poll();
        window_.show(draw_world);
    }
    void enter(std::string_view scene) { game_.engine().enter_scene(scene); }

private:
    Window window_;
    MixerSpeaker mixer_;
    Game game_;
    FramePacer pacer_{Clock::now()};
};

}  // namespace

int main() try {
    // Frames are timed as they take, not as the display would pace them.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const Library library(Library::default_folder());
    Player player(library);
    while (world().scene_name() != main_menu) player.play_frame();
    const double to_menu = seconds_alive();
    fmt::print("start: {:.2f} s from the start of the process to the main menu on the screen\n", to_menu);

    double slowest_level = 0;
    for (const char* level : levels) {
        const auto start = Clock::now();
        player.enter(level);
        player.step_and_show();
        const double milliseconds = milliseconds_since(start);
        slowest_level = std::max(slowest_level, milliseconds);
        fmt::print("  {:<24} {:5.0f} ms to its first picture\n", level, milliseconds);
    }

    player.enter("场景_沙盒_前院");
    std::vector<double> ordinary;
    for (int frame = 0; frame < ordinary_frames; ++frame) ordinary.push_back(player.step_and_show());
    std::ranges::sort(ordinary);

    // A plant appears whole in its cell; a zombie walks in from beyond the right edge of the screen.
    std::vector<std::pair<double, std::string>> first_frames;
    const auto watch = [&](const std::string& kind, int column, int side, float beyond) {
        const Handle<Unit> unit = Driver::place(kind, 3, column, side);
        unit->object().move_by({beyond, 0});
        double slowest = 0;
        for (int frame = 0; frame < watched_frames; ++frame)
            slowest = std::max(slowest, player.step_and_show());
        first_frames.emplace_back(slowest, kind);
        if (unit) unit->object().destroy();
        player.step_and_show();
    };
    for (const std::string& kind : kinds_in(library, "plants/")) watch(kind, 3, 1, 0);
    for (const std::string& kind : kinds_in(library, "zombies/")) watch(kind, 9, 2, 7);
    std::ranges::sort(first_frames, std::greater<>());
    fmt::print(
        "first appearance: the processor's slowest frame in the first {} s of a kind ({} kinds), against "
        "{:.1f} "
        "ms for an ordinary frame and 16.7 ms between pictures:\n",
        watched_frames / 60.0, first_frames.size(), ordinary[ordinary.size() / 2]);
    for (std::size_t i = 0; i < 3 && i < first_frames.size(); ++i)
        fmt::print("  {:<24} {:5.1f} ms\n", first_frames[i].second, first_frames[i].first);
    fmt::print("  median of all kinds      {:5.1f} ms\n", first_frames[first_frames.size() / 2].first);
} catch (const std::exception& error) {
    fmt::print(stderr, "startup: {}\n", error.what());
    return 1;
}

// What the player waits for: from the start of the process to the main menu on the screen, from asking for a
// level to its first picture, and the frame in which a kind of unit first shows. Plays as the game's own main
// does, in a 1280x720 window; needs a display. With `--boss-level` it plays instead the level of the boss
// machine as a player meets it: the cards picked beside its zombies, the battle begun, and the boss walking
// in.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "app/frame_pacer.h"
#include "battlefield/level_ui.h"
#include "battlefield/unit_record.h"
#include "driver/driver.h"
#include "frontend/game.h"
#include "platform/graphics/draw_order.h"
#include "platform/sdl/mixer_speaker.h"
#include "platform/sdl/window.h"
#include "platform/settings/settings.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"

namespace {

using namespace hedgerow;
using Clock = std::chrono::steady_clock;

constexpr std::string_view main_menu = "场景_主界面";
constexpr std::array levels{"场景_关卡_前院白天", "场景_关卡_后院白天", "场景_关卡_郊外黑夜",
                            "场景_挑战_随机盒子", "场景_无尽_前院白天"};
constexpr int ordinary_frames = 120;
/// How long a new kind is watched for its slowest frame.
constexpr int watched_frames = 150;
constexpr std::string_view boss_level = "机械风暴";
constexpr std::string_view boss_level_scene = "场景_关卡_后院白天";
constexpr std::string_view boss = "Obj_根除者僵尸机甲";
/// A quick player's, and the time that the battle takes to begin.
constexpr int choosing_frames = 180;
constexpr int beginning_frames = 180;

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
            static_cast<SdlPainter&>(painter).make_unmade_images();
            working = milliseconds_since(start);
        });
        return working;
    }
    void show() {
        window_.poll();
        window_.show(draw_world);
    }
    void enter(std::string_view scene) { game_.engine().enter_scene(scene); }
    /// Taps the `index`th of the visible controls that `wanted` picks, and shows the frame that takes it.
    void tap(const std::function<bool(const WidgetInfo&)>& wanted, int index = 0) {
        std::vector<WidgetInfo> widgets = visible_widgets();
        std::erase_if(widgets, [&](const WidgetInfo& widget) { return !widget.enabled || !wanted(widget); });
        if (index >= std::ssize(widgets)) throw std::runtime_error("there is nothing more to tap");
        input().tap(widgets[index].rect.centre());
        step_and_show();
    }
    /// The slowest of the frames that follow.
    double slowest_of(int frames) {
        double slowest = 0;
        for (int frame = 0; frame < frames; ++frame) slowest = std::max(slowest, step_and_show());
        return slowest;
    }

private:
    Window window_;
    MixerSpeaker mixer_;
    Game game_;
    FramePacer pacer_{Clock::now()};
};

/// The slowest frame while a new unit of that kind shows. A plant appears whole in its cell; a zombie walks
/// in from beyond the right edge of the screen.
double first_appearance(Player& player, std::string_view kind, bool zombie) {
    const Handle<Unit> unit = Driver::place(kind, 3, zombie ? 9 : 3, zombie ? 2 : 1);
    unit->object().move_by({zombie ? 7.f : 0.f, 0});
    const double slowest = player.slowest_of(watched_frames);
    if (unit) unit->object().destroy();
    player.step_and_show();
    return slowest;
}

void play_boss_level(Player& player) {
    settings().set_string("关卡", boss_level);
    player.enter(boss_level_scene);
    player.step_and_show();
    const double choosing = player.slowest_of(choosing_frames);
    for (int card = 0; !level_ui().bar_full(); ++card)
        player.tap([](const WidgetInfo& widget) { return widget.name.starts_with("卡槽_"); }, card);
    player.tap([](const WidgetInfo& widget) { return widget.name == "开始战斗"; });
    const double beginning = player.slowest_of(beginning_frames);
    fmt::print(
        "{}: the processor's slowest frame while the cards are picked {:.1f} ms, as the battle begins "
        "{:.1f} ms, in the first {} s of the boss machine {:.1f} ms\n",
        boss_level, choosing, beginning, watched_frames / 60.0, first_appearance(player, boss, true));
}

}  // namespace

int main(int argc, char** argv) try {
    // Frames are timed as they take, not as the display would pace them.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const Library library(Library::default_folder());
    Player player(library);
    while (world().scene_name() != main_menu) player.play_frame();
    const double to_menu = seconds_alive();
    fmt::print("start: {:.2f} s from the start of the process to the main menu on the screen\n", to_menu);
    if (argc > 1 && argv[1] == std::string_view("--boss-level")) {
        play_boss_level(player);
        return 0;
    }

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

    std::vector<std::pair<double, std::string>> first_frames;
    for (const std::string_view folder : {"plants/", "zombies/"}) {
        for (const std::string& kind : kinds_in(library, folder))
            first_frames.emplace_back(first_appearance(player, kind, folder == "zombies/"), kind);
    }
    std::ranges::sort(first_frames, std::greater<>());
    fmt::print(
        "first appearance: the processor's slowest frame in the first {} s of a kind ({} kinds), against "
        "{:.1f} "
        "ms for an ordinary frame and 16.7 ms between pictures:\n",
        watched_frames / 60.0, first_frames.size(), ordinary[ordinary.size() / 2]);
    for (std::size_t i = 0; i < 3 && i < first_frames.size(); ++i)
        fmt::print("  {:<24} {:5.1f} ms\n", first_frames[i].second, first_frames[i].first);
    fmt::print("  median of all kinds      {:5.1f} ms\n", first_frames[first_frames.size() / 2].first);
    for (const auto& [milliseconds, kind] : first_frames) {
        if (kind == boss) fmt::print("  the boss machine         {:5.1f} ms\n", milliseconds);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "startup: {}\n", error.what());
    return 1;
}

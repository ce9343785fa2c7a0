/*
 * Gives game tests their shared library, their error accounting, their profile folder and their
 * lookups in the world.
 */
#include "support/game_test.h"

#include <algorithm>

#include "driver/refusal.h"
#include "platform/core/log.h"
#include "platform/ui/hit_test.h"
#include "support/temporary_folder.h"

namespace hedgerow {

// Built on the first call and kept until the program ends.
const Library& game_library() {
    static const Library library(Library::default_folder());
    return library;
}

int SoundRecorder::times_played(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count_if(sounds, [name](const std::string& clip) { return clip.starts_with(name); }));
}

// The library is read before the errors are counted, so errors from reading it are not charged to
// the test.
GameTest::GameTest() : Driver(game_library()), expected_errors_(errors_logged()) {}

// Fewer errors than announced fail as well. stop() also ends the game before the profile folder is
// removed.
GameTest::~GameTest() {
    stop();  // Unloading can log errors too.
    EXPECT_EQ(errors_logged() - expected_errors_, 0) << "errors were logged beyond the expected ones";
}

void GameTest::use_real_profile() {
    stop();
    profile_ = std::make_unique<TemporaryFolder>();
    restart();
}

void GameTest::restart() {
    if (!profile_) refuse("restart() needs use_real_profile() at the start of the test");
    start({.profile = profile_->path()});
}

std::vector<Object*> GameTest::named(std::string_view name) {
    std::vector<Object*> found;
    for (const auto& object : world().objects()) {
        if (object->name() == name) found.push_back(object.get());
    }
    return found;
}

bool GameTest::visible(std::string_view widget) {
    return std::ranges::count(visible_widgets(), widget, &WidgetInfo::name) > 0;
}

// The handle is checked at each poll, since the unit may vanish meanwhile.
bool GameTest::reaches(const Handle<Unit>& unit, std::string_view state, float seconds) {
    return run_until([&] { return unit && unit->状态机_状态 == state; }, seconds);
}

// only() calls this before front(), which an empty list does not allow.
void GameTest::require_one(std::size_t found) {
    if (found != 1) refuse("expected one such component, but there are {}", found);
}

}  // namespace hedgerow

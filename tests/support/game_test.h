#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "driver/driver.h"
#include "platform/audio/clip.h"

namespace hedgerow {

class TemporaryFolder;

/// The game's real content, read once for all tests.
const Library& game_library();

/// A speaker that remembers what it was asked to play.
class SoundRecorder : private Speaker {
public:
    /// How often a clip has played whose name begins so.
    int times_played(std::string_view name) const;

    /// The clips' names, oldest first.
    std::vector<std::string> sounds;

private:
    void play(const Clip& clip, float /*volume*/) override { sounds.push_back(clip.name); }
};

/// A fresh game in its loading scene, worked through the Driver's methods, with its settings in memory.
/// The test fails if it logs an error that it has not announced.
class GameTest : public testing::Test, protected SoundRecorder, protected Driver {
protected:
    GameTest();
    ~GameTest() override;

    /// The test is to log this many more errors.
    void expect_errors(int count = 1) { expected_errors_ += count; }

    /// Begins again on an empty profile folder of the test's own.
    void use_real_profile();
    /// Ends the game and begins again on that folder.
    void restart();

    /// Every T in the world, oldest first, hidden ones too.
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        for (const auto& object : world().objects()) {
            if (T* component = object->get<T>()) found.push_back(component);
        }
        return found;
    }

    /// The T that the world has exactly one of.
    template <class T>
    static T& only() {
        const std::vector<T*> found = all<T>();
        require_one(found.size());
        return *found.front();
    }

    /// The objects of that name, oldest first; a copy bears the name of its template.
    static std::vector<Object*> named(std::string_view name);
    static int count(std::string_view name) { return static_cast<int>(named(name).size()); }
    /// Whether the player can see a widget of that name.
    static bool visible(std::string_view widget);
    /// Runs until the unit is in that state; false if it is gone or not there in time.
    bool reaches(const Handle<Unit>& unit, std::string_view state, float seconds = 15);

private:
    static void require_one(std::size_t found);

    int expected_errors_ = 0;
    std::unique_ptr<TemporaryFolder> profile_;
};

/// Begins on the empty front yard of the sandbox, at normal speed.
class LawnTest : public GameTest {
protected:
    LawnTest() { load("场景_沙盒_前院"); }
};

}  // namespace hedgerow

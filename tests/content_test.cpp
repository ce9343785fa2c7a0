/*
 * Builds the game's content from its templates to find what is broken or unused. Templates that
 * are not abstract are copied, the library's files are compared with those that have been read,
 * and scenes are opened and run for a fifth of a second.
 */
#include <set>
#include <string>

#include "support/game_test.h"

namespace hedgerow {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateBuildsWithAllItsReferences) {
    for (const auto& [name, pattern] : world().templates()) {
        try {
            if (!pattern.abstract()) pattern.copy();
        } catch (const ContentError& error) {
            // Reports the error against its template and goes on, so that one run lists all the
            // broken ones.
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
}

TEST_F(ContentTest, EveryPictureFigureAndSoundIsUsed) {
    for (const auto& [name, pattern] : world().templates()) {
        if (!pattern.abstract()) pattern.copy();
    }
    // What code asks for by name.
    const std::set<std::string> named_in_code = {"ui/icon.svg"};
    // Asked only after the copies above, since building them is what gets their files read.
    const std::set<std::string> read = game_library().files_read();
    for (const std::string& file : game_library().files("")) {
        if (!read.contains(file) && !named_in_code.contains(file)) ADD_FAILURE() << file << " is never used";
    }
}

TEST_F(ContentTest, EverySceneOpensAndRuns) {
    for (const auto& [name, pattern] : world().templates()) {
        if (!name.starts_with(World::scene_prefix) || pattern.abstract()) continue;
        load(name);
        run(0.2f);
        EXPECT_EQ(world().scene_name(), name);
    }
}

}  // namespace
}  // namespace hedgerow

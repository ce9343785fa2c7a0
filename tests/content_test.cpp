#include "support/game_test.h"

namespace hedgerow {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateBuildsWithAllItsReferences) {
    for (const auto& [name, pattern] : world().templates()) {
        try {
            if (!pattern.abstract()) pattern.copy();
        } catch (const ContentError& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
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

#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/clip.h"
#include "platform/engine.h"
#include "support/temporary_folder.h"

namespace hedgerow {

/// A bare engine over content that the test writes itself.
class EngineTest : public testing::Test {
protected:
    /// Other files must be in `content` by now.
    void boot(const std::string& templates = "") {
        engine.reset();
        content.write("test.yaml", templates);
        library.emplace(content.path());
        engine.emplace(*library, std::vector<std::string>{}, 1);
    }

    void run_frames(int count = 1) {
        while (count-- > 0) engine->run_frame();
    }

    static Object& make(std::string_view name, Vec2 position = {}) {
        return world().spawn(world().template_named(name), position);
    }

    TemporaryFolder content;
    std::optional<Library> library;
    Speaker silence;
    std::optional<Engine> engine;
};

}  // namespace hedgerow

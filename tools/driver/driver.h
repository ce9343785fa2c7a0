#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battlefield/messaging.h"
#include "battlefield/unit_record.h"
#include "frontend/game.h"

namespace hedgerow {

/// Works the real game without a window, for the tests and the tools. A request that cannot be met throws
/// and changes nothing. Rows and columns count from 1. Its owner provides the Speaker.
class Driver {
public:
    explicit Driver(const Library& library, const GameOptions& options = {});

    /// Ends the running game and begins another at its loading scene.
    void start(const GameOptions& options);

    void run_frames(int count = 1);
    /// The nearest whole number of frames, and at least one unless `seconds` is 0.
    void run(float seconds);
    /// Runs frame by frame until `done` holds, and tells whether it came to that in time.
    [[nodiscard]] bool run_until(const std::function<bool()>& done, float max_seconds);
    /// Replaces the scene and runs one frame.
    void load(std::string_view scene);

    // Each tap goes through the real hit test, and runs the frame that delivers it.
    void tap_at(Vec2 screen_point);
    /// The visible widget of that name or, failing that, the control with that caption.
    void tap(std::string_view name);
    /// Scrolls to the widget first.
    void tap(const Object& widget);
    void tap(int row, int column);

    /// In the world.
    static Vec2 cell_centre(int row, int column);
    /// A unit that stands and faces as its side does, which is its template's unless given. It starts
    /// with the next frame, hit or status, so its record can be filled in first.
    static Handle<Unit> place(std::string_view pattern, int row, int column, std::optional<int> side = {});
    /// As a shot from in front would.
    static void hit(const Unit* unit, float amount, 伤害_攻击类型 attack = 钝伤, 伤害_属性类型 element = 物理,
                    伤害_弹药类型 ammunition = 直线弹药);
    static void status(const Unit* unit, const std::string& name, float seconds);

    /// The objects that carry a component of exactly that class, oldest first, hidden ones too.
    static std::vector<Object*> find(std::string_view component_class);
    /// Empty once the object is gone.
    static Object* with_id(int id);

protected:
    void stop() { game_.reset(); }

private:
    const Library& library_;
    std::optional<Game> game_;
};

}  // namespace hedgerow

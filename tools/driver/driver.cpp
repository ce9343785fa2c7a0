/*
 * Plays the part of the person at the screen: it advances the game by whole frames, turns names
 * and cells into screen points to tap, and places or strikes units directly. The running game
 * lives in an optional, which a restart replaces. Most of the other calls act on the current world
 * through global access. Requests are checked first and refused by an exception.
 */
#include "driver/driver.h"

#include <algorithm>
#include <set>

#include "driver/refusal.h"
#include "platform/graphics/camera.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"

namespace hedgerow {
namespace {

int frames_in(float seconds) {
    constexpr float longest_run = 1e7f;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(seconds >= 0 && seconds <= longest_run)) refuse("cannot run for {} seconds", seconds);
    return seconds == 0 ? 0 : std::max(1, static_cast<int>(std::lround(seconds / frame_time)));
}

/// Whether a tap on the widget would go to it, or to the control whose caption it is.
bool is_uncovered(const Object* widget) {
    // Finding the point scrolls the view, so a later tap has to look the point up again.
    return is_within(widget, widget_at(scroll_into_view(*widget)));
}

// A name match counts even when the widget is disabled, but a caption match needs an enabled one.
// Captions are used only when no name matches.
std::vector<const Object*> widgets_called(std::string_view name) {
    std::vector<const Object*> named;
    std::vector<const Object*> captioned;
    for (const WidgetInfo& widget : visible_widgets()) {
        if (widget.name == name) named.push_back(widget.object);
        if (widget.enabled && widget.text == name) captioned.push_back(widget.object);
    }
    return named.empty() ? captioned : named;
}

/// A unit that is about to be sent something; the game sends nothing to one that has not started.
Object& started(const Unit* unit) {
    if (!unit) refuse("the unit is gone");
    world().start_pending();
    return unit->object();
}

}  // namespace

Driver::Driver(const Library& library, const GameOptions& options) : library_(library) {
    start(options);
}

void Driver::start(const GameOptions& options) {
    // emplace destroys the old game before it builds the new one, so the two never exist together.
    game_.emplace(library_, options);
}

void Driver::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) game_->run_frame();
}

void Driver::run(float seconds) {
    run_frames(frames_in(seconds));
}

bool Driver::run_until(const std::function<bool()>& done, float max_seconds) {
    // The condition is tested before each frame and once after the last. With two frames allowed
    // it is tested up to three times, and with none it is still tested once.
    for (int frames_left = frames_in(max_seconds); !done(); --frames_left) {
        if (frames_left == 0) return false;
        run_frames();
    }
    return true;
}

void Driver::load(std::string_view scene) {
    const Template* found = scene.starts_with(World::scene_prefix) ? world().find_template(scene) : nullptr;
    if (!found) refuse("there is no scene '{}'", scene);
    found->root();  // A faulty scene throws here, where the engine would only log it.
    game_->engine().enter_scene(scene);
    run_frames();
}

void Driver::tap_at(Vec2 screen_point) {
    input().tap(screen_point);
    run_frames();
}

void Driver::tap(std::string_view name) {
    const std::vector<const Object*> widgets = widgets_called(name);
    if (widgets.empty()) refuse("no widget '{}' is visible", name);
    // If all are covered, the last one is tapped anyway, and the tap goes to whatever lies over
    // it.
    const auto uncovered = std::ranges::find_if(widgets, is_uncovered);
    tap(uncovered == widgets.end() ? *widgets.back() : **uncovered);
}

void Driver::tap(const Object& widget) {
    tap_at(scroll_into_view(widget));
}

void Driver::tap(int row, int column) {
    tap_at(Camera::world_to_screen()(cell_centre(row, column)));
}

// Rebuilds the grid from the cells' positions: distinct x values ascending give the columns,
// distinct y values descending give the rows, so row 1 has the greatest y. With x values 0, 1 and
// 2, column 2 is at 1. Sets compare floats exactly, so the cells of one row must share the very
// same y.
Vec2 Driver::cell_centre(int row, int column) {
    std::set<float> columns;
    std::set<float, std::greater<>> rows;
    for (const auto& object : world().objects()) {
        if (object->tag() != "地图格子") continue;
        columns.insert(object->position().x);
        rows.insert(object->position().y);
    }
    // Checked before the iterators move, since stepping past the end of a set is undefined.
    if (row < 1 || row > std::ssize(rows) || column < 1 || column > std::ssize(columns)) {
        refuse("'{}' has no cell in row {}, column {}", world().scene_name(), row, column);
    }
    return {*std::next(columns.begin(), column - 1), *std::next(rows.begin(), row - 1)};
}

Handle<Unit> Driver::place(std::string_view pattern, int row, int column, std::optional<int> side) {
    const Template& kind = world().template_named(pattern);
    const auto* record = kind.get<Unit>();
    if (!record) refuse("'{}' is not a unit", pattern);

    const int own_side = side.value_or(record->判断_阵营);
    const bool zombie = own_side == 2;
    // With a cell centre at y = 1, a unit of side 2 stands at 0.2 and others at 0.5. The cell is
    // looked up before the spawn, so a refused cell leaves no unit behind.
    auto* unit = spawn<Unit>(&kind, cell_centre(row, column) - Vec2{0, zombie ? 0.8f : 0.5f});
    unit->判断_阵营 = own_side;
    unit->判断_前进方向 = zombie ? -1 : 1;
    return unit;
}

void Driver::hit(const Unit* unit, float amount, 伤害_攻击类型 attack, 伤害_属性类型 element,
                 伤害_弹药类型 ammunition) {
    Object& target = started(unit);
    // A current direction of 0 means none is set, so the direction of advance decides where the
    // front is.
    const float facing = unit->判断_当前方向 != 0 ? unit->判断_当前方向 : unit->判断_前进方向;
    Object& shot = world().create<>("shot from in front");
    shot.set_position(target.position() + Vec2{facing < 0 ? -1.0f : 1.0f, 0});
    // Called ahead of the damage, so the helper object is disposed of even if the next call
    // throws. The object is still used there, which relies on destroy() not freeing it at once.
    shot.destroy();
    输出::输出_伤害(shot, target, amount, attack, element, ammunition, /*穿透防具=*/false);
}

void Driver::status(const Unit* unit, const std::string& name, float seconds) {
    输出::输出_状态(started(unit), name, seconds);
}

std::vector<Object*> Driver::find(std::string_view component_class) {
    // An unknown class is refused, so that a misspelt name is not mistaken for an empty result.
    if (!ComponentClass::named(component_class)) refuse("there is no component class '{}'", component_class);
    std::vector<Object*> found;
    for (const auto& object : world().objects()) {
        if (std::ranges::count(object->components(), component_class, &Component::class_name))
            found.push_back(object.get());
    }
    return found;
}

Object* Driver::with_id(int id) {
    const auto found = std::ranges::find(world().objects(), id, &Object::id);
    return found == world().objects().end() ? nullptr : found->get();
}

}  // namespace hedgerow

/*
 * Keeps the lists of who stands in which row and, once per second of game time, renews the leaf
 * status and clears out units that are gone. An entry whose unit is gone reads as null until that
 * pulse erases it, so the functions that join rows copy the pointers and skip the nulls, while
 * row_registry hands out the list itself, nulls included.
 */
#include "battlefield/game_manager.h"

#include <algorithm>

#include "battlefield/level_ui.h"
#include "battlefield/messaging.h"
#include "battlefield/targeting.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace hedgerow {

REGISTER_COMPONENT(Mannger_游戏管理器);

namespace {

std::vector<Unit*> joined_rows(std::initializer_list<int> rows) {
    std::vector<Unit*> units;
    for (int row : rows) {
        for (Unit* unit : row_registry(row)) {
            if (unit) units.push_back(unit);
        }
    }
    return units;
}

}  // namespace

Units* Mannger_游戏管理器::单位集_获取(int i) {
    Units* const rows[most_rows] = {&Obj单位集1, &Obj单位集2, &Obj单位集3,
                                    &Obj单位集4, &Obj单位集5, &Obj单位集6};
    // Rows count from 1, so row 6 reads rows[5]. Row 0, which lift_from_row leaves in a unit,
    // gives null.
    return i >= 1 && i <= most_rows ? rows[i - 1] : nullptr;
}

void Mannger_游戏管理器::单位集_添加(int i, Unit& obj) {
    obj.object().layer = listed_layer;
    if (Units* row = 单位集_获取(i)) row->emplace_back(&obj);
}

void Mannger_游戏管理器::单位集_删除(int i, Unit& obj) {
    Units* row = 单位集_获取(i);
    if (!row) return;
    // Drops the first matching entry only; a unit that is not in the list changes nothing.
    const auto first = std::ranges::find(*row, &obj, &Handle<Unit>::get);
    if (first != row->end()) row->erase(first);
}

bool Mannger_游戏管理器::判断_目标判断_魔法书叶(const Unit& data) const {
    return alive(data) && data.种族_魔法 && data.绿卡 && detectable(data) && !data.特性_非实体单位;
}

void Mannger_游戏管理器::stagger_next_scan() {
    // Moves on by one frame's time per call, not per frame: at 0.02 a frame, units made together
    // get 0.02, 0.04 and so on, starting over at 0 past the limit.
    检测_时间点 += frame_time;
    if (检测_时间点 > 检测_时间上限) 检测_时间点 = 0;
}

void Mannger_游戏管理器::splash(Vec2 position, float scale) const {
    play_one(音效_水花);
    if (Object* effect = spawn(特效_水花, position)) effect->set_scale(scale);
}

void Mannger_游戏管理器::update() {
    // Counts in game time, so a pulse comes every half second at speed 2 and the countdown stands
    // still at speed 0.
    if (间隔 > 0) 间隔 -= frame_time * 游戏属性_游戏速度;
    if (间隔 > 0) return;
    间隔 = 1;
    pulse_spell_books();
    forget_the_gone();
}

void Mannger_游戏管理器::pulse_spell_books() {
    const std::vector<Unit*> units = all_rows();
    // Counted once over all rows before the loop, so each eligible unit gets the same total
    // wherever it stands: three leaves give 3.
    const auto leaves = std::ranges::count(units, "魔法书叶", &Unit::标签);
    for (Unit* unit : units) {
        if (!判断_目标判断_魔法书叶(*unit)) continue;
        give_status(*unit, "魔法书叶状态", 2);
        // Written after give_status, so the count stands whatever the status call put there.
        unit->状态_魔法书叶状态 = static_cast<float>(leaves);
    }
}

void Mannger_游戏管理器::forget_the_gone() {
    std::erase(Obj总单位集, nullptr);
    for (int row = 1; row <= most_rows; ++row) std::erase(*单位集_获取(row), nullptr);
}

const Units& row_registry(int row) {
    static const Units nobody;
    // Before a manager exists, or for a row without a list, callers still get a valid reference,
    // to an empty list.
    const Units* units = Mannger_游戏管理器::GetMannger ? game_manager().单位集_获取(row) : nullptr;
    return units ? *units : nobody;
}

std::vector<Unit*> units_in_row(int row) {
    return joined_rows({row});
}

std::vector<Unit*> three_rows(int row) {
    // At the edges the missing neighbour adds nothing: row 1 asks for 1, 2 and 0, and 0 has no
    // list.
    return joined_rows({row, row + 1, row - 1});
}

std::vector<Unit*> all_rows() {
    return joined_rows({1, 2, 3, 4, 5, 6});
}

std::vector<Unit*> units_at(Vec2 point) {
    std::vector<Unit*> units;
    for (const Object* object : physics().at_point(point)) {
        if (Unit* unit = object->tag() == unit_tag ? object->get<Unit>() : nullptr) units.push_back(unit);
    }
    return units;
}

bool over_water(Vec2 point) {
    return physics().tag_at(point, water_tag);
}

bool in_challenge(std::string_view challenge) {
    const Mannger_UI管理器* level = Mannger_UI管理器::GetMannger;
    return level && level->挑战关卡标签 == challenge;
}

void lift_from_row(Unit& unit) {
    // The row number must still be set here, since it picks the list to erase from.
    game_manager().单位集_删除(unit.判断_行, unit);
    unit.判断_行 = 0;
}

void hand_back_to_rows(Unit& unit) {
    // Leaving the old list comes first because 单位集_添加 appends without looking for duplicates.
    lift_from_row(unit);
    unit.object().layer = unlisted_layer;
}

}  // namespace hedgerow

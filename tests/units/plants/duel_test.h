#pragma once

#include "support/game_test.h"

namespace hedgerow {

/// A sandbox lawn with one plant at a time set against enemies that stand still.
class DuelTest : public LawnTest {
protected:
    static constexpr float plenty = 10000;

    /// Charged, with blows of 10 that it repeats only after a long while.
    static Handle<Unit> fighter(std::string_view label, int row, int column, float range) {
        const Handle<Unit> unit = place("Obj_" + std::string(label), row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = 300;
        unit->攻击_伤害值 = 10;
        unit->攻击_范围 = range;
        unit->攻击_间隔 = unit->攻击_间隔上限 = 100;
        return unit;
    }

    /// An enemy of plenty health that stands still and does no harm.
    static Handle<Unit> dummy(int row, int column, float dx = 0) {
        const Handle<Unit> unit = place("Obj_普通僵尸", row, column);
        unit->object().move_by({dx, 0});
        unit->生命值_上限值 = unit->生命值_当前值 = plenty;
        unit->判断_厚度 = 0.3f;
        unit->判断_体型 = 1;
        unit->状态_无法移动 = unit->状态_无法攻击 = true;
        return unit;
    }

    /// A door of 500 that guards the front only.
    static void give_door(Unit& unit) {
        unit.防具_名称 = "门";
        unit.防具_上限值 = unit.防具_当前值 = 500;
        unit.防具_特性_仅前端保护 = true;
    }

    static float lost(const Unit* unit) { return plenty - unit->生命值_当前值; }
};

}  // namespace hedgerow

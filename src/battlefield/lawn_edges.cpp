/*
 * Turns trigger contacts into battle state: a strip lists a unit and records its row, water sets
 * and clears a flag, and the losing line ends the level.
 */
#include "battlefield/lawn_edges.h"

#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_行单位集主属性);
REGISTER_COMPONENT(Data_水路判断);
REGISTER_COMPONENT(Data_失败底线);
REGISTER_COMPONENT(Wj_边界);

void Data_行单位集主属性::on_trigger_enter(Object& other) {
    Unit* unit = other.get<Unit>();
    if (!unit) return;
    game_manager().单位集_添加(序号, *unit);
    unit->判断_行 = 序号;
}

void Data_水路判断::on_trigger_enter(Object& other) {
    if (Unit* unit = other.get<Unit>()) unit->判断_在水中 = true;
}

void Data_水路判断::on_trigger_exit(Object& other) {
    if (Unit* unit = other.get<Unit>()) unit->判断_在水中 = false;
}

void Data_失败底线::on_trigger_enter(Object& other) {
    const Unit* unit = other.get<Unit>();
    // 游戏失败 sets the speed to 0, so a second zombie crossing afterwards is turned away here.
    if (game_speed() <= 0 || !unit || unit->判断_阵营 != zombie_side || !unit->above_critical()) return;
    // Set first, this keeps the pause menu and speed button from restarting the battle.
    Mannger_UI管理器::GetMannger->游戏结束 = true;
    Mannger_UI管理器::GetMannger->游戏失败();
}

}  // namespace hedgerow

#include <vector>

#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/messaging.h"
#include "battlefield/targeting.h"
#include "battlefield/unit_record.h"
#include "platform/core/dice.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

/// The resistances that one attack type or element meets; an empty one counts as 1.
struct Resistance {
    float Unit::*own = nullptr;
    float Unit::*from_statuses = nullptr;
    float Unit::*further = nullptr;

    float of(const Unit& unit) const {
        const auto value = [&unit](float Unit::*field) { return field ? unit.*field : 1; };
        return value(own) * value(from_statuses) * value(further);
    }
};

/// What one layer of a unit sets against each attack type and each element, in their declared orders.
struct Layer {
    Resistance by_attack[5];
    Resistance by_element[7];

    float attack_factor(const Unit& unit, const Hit& hit) const {
        return by_attack[static_cast<int>(hit.attack)].of(unit);
    }
    float element_factor(const Unit& unit, const Hit& hit) const {
        return by_element[static_cast<int>(hit.element)].of(unit);
    }
};

// clang-format off
constexpr Layer armour{
    {/*切割*/ {&Unit::防具_修正_切割抗性, &Unit::状态_切割抗性},
     /*刺穿*/ {&Unit::防具_修正_穿刺抗性, &Unit::状态_穿刺抗性},
     /*钝伤*/ {&Unit::防具_修正_钝击抗性, &Unit::状态_钝击抗性},
     /*爆炸*/ {&Unit::防具_修正_爆炸抗性, &Unit::状态_爆炸抗性},
     /*元素*/ {&Unit::防具_修正_元素抗性}},
    {/*能量*/ {},
     /*音波*/ {},
     /*物理*/ {&Unit::防具_修正_物理抗性, &Unit::状态_物理抗性, &Unit::状态_防具物理抗性},
     /*毒液*/ {nullptr, &Unit::状态_毒液抗性},
     /*魔法*/ {nullptr, &Unit::状态_魔法抗性},
     /*火焰*/ {&Unit::防具_修正_火焰抗性, &Unit::状态_火焰抗性}}};

/// Against a hit that is aimed at the armour alone.
constexpr Layer armour_alone{
    {/*切割*/ {&Unit::防具_修正_切割抗性},
     /*刺穿*/ {&Unit::防具_修正_穿刺抗性},
     /*钝伤*/ {&Unit::防具_修正_钝击抗性, &Unit::状态_钝击抗性},
     /*爆炸*/ {&Unit::防具_修正_爆炸抗性, &Unit::状态_爆炸抗性},
     /*元素*/ {}},
    {/*能量*/ {},
     /*音波*/ {},
     /*物理*/ {&Unit::防具_修正_物理抗性, &Unit::状态_物理抗性, &Unit::状态_防具物理抗性},
     /*毒液*/ {nullptr, &Unit::状态_毒液抗性},
     /*魔法*/ {nullptr, &Unit::状态_魔法抗性},
     /*火焰*/ {nullptr, &Unit::状态_火焰抗性}}};

constexpr Layer body{
    {/*切割*/ {&Unit::属性修正_切割抗性, &Unit::状态_切割抗性},
     /*刺穿*/ {&Unit::属性修正_穿刺抗性, &Unit::状态_穿刺抗性},
     /*钝伤*/ {&Unit::属性修正_钝击抗性, &Unit::状态_钝击抗性},
     /*爆炸*/ {&Unit::属性修正_爆炸抗性, &Unit::状态_爆炸抗性},
     /*元素*/ {&Unit::属性修正_元素抗性}},
    {/*能量*/ {},
     /*音波*/ {},
     /*物理*/ {&Unit::属性修正_物理抗性, &Unit::状态_物理抗性},
     /*毒液*/ {&Unit::属性修正_毒液抗性, &Unit::状态_毒液抗性},
     /*魔法*/ {nullptr, &Unit::状态_魔法抗性},
     /*火焰*/ {&Unit::属性修正_火焰抗性, &Unit::状态_火焰抗性}}};
// clang-format on

bool invulnerable(const Unit& unit) {
    return unit.特征_无敌 || unit.状态_免疫伤害;
}

/// The attacker's record, when it is a unit of the victim's own side. A shot never is.
const Unit* friendly_attacker(const Unit& unit, const Hit& hit) {
    const Unit* attacker = hit.attacker.get<Unit>();
    return attacker && allied(unit, *attacker) ? attacker : nullptr;
}

/// What is left of `amount` after the layer's resistances.
float resisted(float amount, const Layer& layer, const Unit& unit, const Hit& hit) {
    if (unit.特性_不受友方伤害 && friendly_attacker(unit, hit)) return 0;

    const bool on_body = &layer == &body;
    const bool shot_in_front = hit.element == 物理 &&
                               (hit.ammunition == 直线弹药 || hit.ammunition == 特殊弹药) &&
                               !unit.has_behind_it(hit.attacker);
    const ResistanceDoubler* shot = hit.attacker.get<ResistanceDoubler>();
    for (int times = shot && shot->doubles_resistances() ? 2 : 1; times > 0; --times) {
        if (on_body && shot_in_front) amount *= unit.属性修正_正面物理抗性;
        amount *= layer.attack_factor(unit, hit);
        if (on_body && hit.is_melee()) amount *= unit.属性修正_近战抗性;
        amount *= layer.element_factor(unit, hit);
    }
    return amount;
}

bool meets_armour(const Unit& unit, const Hit& hit) {
    const bool from_above = hit.ammunition == 投掷弹药 || hit.ammunition == 范围伤害;
    const bool goes_round = unit.防具_特性_仅前端保护 && !from_above && unit.has_behind_it(hit.attacker);
    return unit.has_armour() && !hit.pierces_armour && !goes_round;
}

/// The cosmic nut spends a charge to shrug off a heavy blow.
bool raise_cosmic_shield(Unit& unit, const Hit& hit) {
    if (unit.标签 != "宇宙坚果" || unit.宇宙能量_当前值 < 1 || unit.状态_宇宙坚果BUFF > 0) return false;
    if (hit.ammunition == 啃食近战 || hit.amount < 1000) return false;
    unit.宇宙能量_当前值 -= 1;
    unit.状态_宇宙坚果BUFF = 2;
    unit.状态_伤害抗性 = 0;  // Also against the other blows of this frame.
    return true;
}

bool spared_by_its_kin(const Unit& unit, const Hit& hit) {
    const Unit* attacker = unit.标签 == "燃爆椰子树" ? friendly_attacker(unit, hit) : nullptr;
    return attacker && attacker->种族_燃爆;
}

}  // namespace

void Data_单位主属性::事件响应_伤害(const Hit& hit) {
    if (替受伤害) {
        hurt(hit.attacker, *替受伤害, hit.amount, hit, hit.pierces_armour);
    } else if (!invulnerable(*this)) {
        take(hit);
        count_bite_kill(hit);
    }
    if (in_challenge("病毒性扩散")) split_if_infected();
}

void Data_单位主属性::take(const Hit& hit) {
    if (raise_cosmic_shield(*this, hit) || spared_by_its_kin(*this, hit)) return;

    float amount = hit.amount;
    if (meets_armour(*this, hit)) {
        amount = resisted(amount, armour, *this, hit);
        if (amount <= 防具_当前值) {
            防具_当前值 -= amount;
            return;
        }
        amount -= std::exchange(防具_当前值, 0);
    }
    if (amount > 0) 生命值_当前值 -= resisted(amount, body, *this, hit) * 属性修正_受到伤害 * 状态_伤害抗性;
}

void Data_单位主属性::count_bite_kill(const Hit& hit) {
    if (above_critical() || hit.ammunition != 啃食近战 || 判断_已死亡 || 判断_阵营 != zombie_side) return;
    判断_已死亡 = true;
    if (Mannger_UI管理器::GetMannger) Mannger_UI管理器::GetMannger->count_bite_kill();
}

void Data_单位主属性::split_if_infected() {
    if (判断_阵营 != zombie_side || 标签 == "普通小鬼" || above_critical() || object().doomed()) return;
    object().destroy();

    std::vector<Object*> cells = world().tagged("地图格子");
    std::erase_if(cells, [this](const Object* cell) { return std::abs(cell->position().y - y()) > 4; });
    if (cells.empty()) return;

    const Template& offspring = world().template_named(标签 == "普通僵尸" ? "Obj_普通小鬼" : "Obj_普通僵尸");
    for (int i = 0; i < 2; ++i) {
        const Vec2 place{x() - 0.1f * 判断_前进方向, dice().pick(cells)->position().y - 1};
        Unit& child = *world().spawn(offspring, place).get<Unit>();
        spawn(world().find_template("Tx_特效_根除者召唤"), place);
        child.判断_阵营 = 判断_阵营;
        child.判断_前进方向 = 判断_前进方向;
    }
}

void Data_单位主属性::事件响应_防具伤害(const Hit& hit) {
    if (invulnerable(*this)) return;
    防具_当前值 -= resisted(hit.amount, armour_alone, *this, hit) * 属性修正_受到伤害 * 状态_伤害抗性;
}

}  // namespace hedgerow

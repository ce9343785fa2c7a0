/*
 * Turns a tap on a cell into digging, planting or upgrading, depending on the card that the player
 * holds. 条件判断() decides whether a card may be played and leaves its findings in 种植类型, 不种植实体 and
 * Buff_贪食茄贡品; play() and plant() read them afterwards, so the check has to run first for the same
 * card. Playing then spawns the unit, unless the card was absorbed by one already there, and
 * outside the sandbox pays the price, restarts the cooldown and lets go of the card.
 */
#include <algorithm>
#include <cmath>

#include "battlefield/cards_and_grid.h"
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/messaging.h"
#include "battlefield/plant_hooks.h"
#include "battlefield/unit_record.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_地图格子);

namespace {

constexpr std::string_view on_ground = "地面";
constexpr std::string_view in_water = "水中";
constexpr int most_heads = 3;
constexpr int most_coconuts = 3;
constexpr int magic_units_for_a_root = 5;

/// A cell holds one unit of each placement kind.
constexpr struct {
    bool Unit::*of_unit;
    bool Data_卡槽::*of_card;
} placement_kinds[] = {
    {&Unit::种植判断_普通, &Data_卡槽::种植_普通},     {&Unit::种植判断_外壳, &Data_卡槽::种植_外壳},
    {&Unit::种植判断_底座, &Data_卡槽::种植_底座},     {&Unit::种植判断_咖啡豆, &Data_卡槽::种植_咖啡豆},
    {&Unit::种植判断_宇宙豆, &Data_卡槽::种植_宇宙豆},
};

constexpr struct {
    std::string_view upgrade;
    std::string_view base;
} upgrades[] = {
    {"荆棘魔地刺", "荆棘地刺"}, {"荆棘钢地刺", "荆棘地刺"},   {"荆棘刺王蓟", "荆棘射手"},
    {"机枪豌豆", "双重豌豆"},   {"忧郁菇", "大喷菇"},         {"双子向日葵", "向日葵"},
    {"冰西瓜投手", "西瓜投手"}, {"恶魔西瓜投手", "西瓜投手"}, {"燃爆机关豌豆", "燃爆豌豆"},
};

// 狙击豌豆 has no row in the table, because it accepts a whole group: green-card peas of the ordinary
// placement kind.
bool grows_from(const Data_卡槽& card, const Unit& unit) {
    if (card.places("狙击豌豆")) return unit.种族_豌豆 && unit.绿卡 && unit.种植判断_普通;
    return std::ranges::any_of(
        upgrades, [&](const auto& row) { return card.places(row.upgrade) && unit.标签 == row.base; });
}

bool takes_the_place_of(const Unit& unit, const Data_卡槽& card) {
    return std::ranges::any_of(placement_kinds,
                               [&](const auto& kind) { return unit.*kind.of_unit && card.*kind.of_card; });
}

Vec2 gap(const Unit& unit, Vec2 place) {
    const Vec2 offset = unit.object().position() - place;
    return {std::abs(offset.x), std::abs(offset.y)};
}

/// The first unit of the rows with that label that is no farther from `place` than `reach` on either axis.
Unit* first_near(std::string_view label, Vec2 place, Vec2 reach) {
    for (Unit* unit : all_rows()) {
        if (unit->标签 == label && Box{{}, reach}.contains(gap(*unit, place))) return unit;
    }
    return nullptr;
}

int magic_units_around(Vec2 place) {
    int count = 0;
    for (const Unit* unit : all_rows()) {
        if (unit->种族_魔法 && gap(*unit, place).x < 4 && gap(*unit, place).y < 4) ++count;
    }
    return count;
}

// Stops at the first match, so one call removes at most one unit. The unit is not destroyed here:
// it is marked as dug up and left with no health.
bool dig_up_first(const std::vector<Unit*>& units, bool Unit::*placement_kind) {
    for (Unit* unit : units) {
        if (!unit->判断_占据格子 || unit->特性_不能被铲掉 || !(unit->*placement_kind)) continue;
        unit->铲除 = true;
        unit->生命值_当前值 = 0;
        return true;
    }
    return false;
}

void meet_godfather(Unit& pea) {
    const Unit* nearby = first_near("豌豆教父", pea.object().position(), {4, 4});
    if (auto* godfather = nearby ? nearby->object().get<Godfather>() : nullptr) godfather->Buff(pea);
}

}  // namespace

const Object* cell_at(Vec2 point) {
    for (const Object* found : physics().at_point(point)) {
        if (found->tag() == "地图格子") return found;
    }
    return nullptr;
}

void Data_地图格子::on_create() {
    if (auto* image = object().get<Image>()) image->color = Color::faded(0);
}

// Has side effects even when the answer is no: it resets the findings of the last check and may
// use up a unit through feed(). Call it when the card is about to be played, not to preview a
// cell.
bool Data_地图格子::条件判断(const Data_卡槽& card) {
    Buff_贪食茄贡品 = false;
    种植类型 = on_ground;
    不种植实体 = false;
    // With stacking on, the check ends before feed(), so cards do not merge into units and plant
    // as separate ones.
    if (level_ui().沙盒数据_植物叠加) return true;

    bool allowed = suits_ground(card) || card.种植_所有;
    // Tested ahead of the loop, so a refused card cannot use up a unit first.
    if (card.places("侍卫菇") && !first_near("国王菇", object().position(), {3, 4})) return false;

    for (Unit* unit : units_at(foot())) {
        // Comes before the occupancy test; otherwise a 蛇草 card could be refused because of the
        // very plant that should gain a head.
        if (feed(card, *unit)) return true;
        if (!unit->判断_占据格子) continue;
        // Ends the check at once, even if the ground or an earlier unit had already allowed the
        // card.
        if (takes_the_place_of(*unit, card)) return false;
        if (card.种植_咖啡豆 && unit->状态机_状态 == "sj") allowed = true;
        if (card.种植_宇宙豆 && unit->宇宙能量_上限值 > 0) allowed = true;
        if (floats_on(card, *unit)) {
            allowed = true;
            种植类型 = in_water;
        }
    }
    return allowed;
}

bool Data_地图格子::suits_ground(const Data_卡槽& card) {
    const bool swims = card.种植_水中单位 && 格子类型_水中可放置;
    if (swims) 种植类型 = in_water;
    return swims || (card.种植_地面单位 && 格子类型_地面可放置) ||
           (card.种植_空中单位 && 格子类型_空中可放置);
}

/// Whether the card and the unit that stands here use each other up: a head, a tribute or a coconut.
bool Data_地图格子::feed(const Data_卡槽& card, Unit& unit) {
    const Unit* kind = card.kind();
    if (!kind) return false;

    // With three heads the plant takes no more, and the card goes on to the ordinary occupancy
    // tests.
    if (kind->标签 == "蛇草" && unit.标签 == "蛇草" && unit.状态_蛇草头 < most_heads) {
        不种植实体 = true;
        ++unit.状态_蛇草头;
        if (auto* heads = unit.object().get<ManyHeaded>()) heads->头改变();
        return true;
    }
    if (kind->种族_动物 && unit.标签 == "贪食茄贡品") {
        // The tribute goes, but 不种植实体 stays false: the new plant is still spawned, and plant()
        // gives it the bonus.
        unit.object().destroy();
        Buff_贪食茄贡品 = true;
        return true;
    }
    if (kind->种族_燃爆 && card.绿卡 && unit.标签 == "燃爆椰子树") {
        if (auto* tree = unit.object().get<CoconutHolder>()) {
            // A coconut already held is set off before the new one is counted, and the count stops
            // at three. The card is used up even if the tree was full.
            if (tree->椰子 >= 1) tree->椰子爆炸();
            if (tree->椰子 < most_coconuts) ++tree->椰子;
        }
        不种植实体 = true;
        return true;
    }
    return false;
}

bool Data_地图格子::floats_on(const Data_卡槽& card, const Unit& carrier) const {
    // Ground plants may ride a carrier on water, but a card that is itself a base may not, so
    // carriers do not stack.
    const bool can_ride = (card.种植_地面单位 || card.种植_水中单位) && !card.种植_底座 &&
                          !(card.kind() && card.kind()->种植判断_不能种植在水承载);
    const bool lifted =
        carrier.判断_碰撞类型 == 单位_碰撞类型::低空 || carrier.判断_碰撞类型 == 单位_碰撞类型::飞行;
    return can_ride && 格子类型_水中可放置 && carrier.底座_水承载 && !lifted;
}

void Data_地图格子::点击() {
    log_debug("点击");
    Data_卡槽* card = level_ui().全局_当前选择卡槽;
    if (!card || !card->资源_单位 || !card->affordable()) return;

    // The shovel is held like a card but has neither planting rules nor a price to pay, so it is
    // told apart by its template's name before the card colours are looked at.
    if (card->资源_单位->name() == "Bt_铲子") {
        dig(*card->资源_单位);
    } else if (card->绿卡) {
        if (条件判断(*card)) play(*card, /*awake=*/false);
    } else if (card->紫卡) {
        upgrade(*card);
    }
}

void Data_地图格子::dig(const Template& shovel) {
    Mannger_UI管理器& ui = level_ui();
    play_one(ui.音效_铲子);
    world().spawn(shovel, object().position() + Vec2{-1, 0.25f});
    if (!ui.沙盒模式) ui.release_held_card();

    // The upper half of a cell aims at the plant, the lower half at the shell around it.
    const Vec2 centre = object().position();
    // Without a pointer position the centre stands in for it, which counts as the upper half.
    const bool upper_half = input().pointer_in_world().value_or(centre).y >= centre.y;
    const std::vector<Unit*> units = units_at(foot());
    if (dig_up_first(units, upper_half ? &Unit::种植判断_普通 : &Unit::种植判断_外壳)) return;
    dig_up_first(units, upper_half ? &Unit::种植判断_外壳 : &Unit::种植判断_普通);
    dig_up_first(units, &Unit::种植判断_底座);
}

// Removes the base plant first and plays the card on the strength of that alone. The check still
// has to run, because play() needs its findings, but its verdict matters just for 魔法闪耀根, which
// needs no base but five magic units around it.
void Data_地图格子::upgrade(Data_卡槽& card) {
    bool consumed = level_ui().沙盒数据_植物叠加;
    bool awake = false;
    for (Unit* unit : units_at(foot())) {
        if (card.kind()) log_debug("{}", card.kind()->标签);
        log_debug("{}", unit->标签);
        if (!unit->判断_占据格子 || !grows_from(card, *unit)) continue;
        // Carries the coffee bean's effect over from the plant about to be destroyed; plant()
        // hands it to the new one.
        if (card.places("忧郁菇")) awake = unit->特性_使用咖啡豆;
        unit->object().destroy();
        consumed = true;
    }
    const bool allowed = 条件判断(card);
    const bool conjured = allowed && card.places("魔法闪耀根") &&
                          magic_units_around(object().position()) >= magic_units_for_a_root;
    if (consumed || conjured) play(card, awake);
}

void Data_地图格子::play(Data_卡槽& card, bool awake) {
    Mannger_UI管理器& ui = level_ui();
    play_one(种植类型 == in_water ? ui.音效_种植植物_水中 : ui.音效_种植植物);
    if (!不种植实体) plant(*card.资源_单位, awake);
    if (ui.沙盒模式) return;
    ui.资源_阳光 -= card.资源_价格;
    card.冷却_当前值 = 0;
    ui.release_held_card();
}

void Data_地图格子::plant(const Template& kind, bool awake) {
    auto* unit = spawn<Unit>(&kind, foot());
    if (!unit) return;
    if (unit->判断_移动型单位) unit->object().move_by({0, -0.3f});
    unit->特性_使用咖啡豆 = awake;
    if (level_ui().沙盒模式) {
        level_ui().apply_sandbox_values(*unit);
    } else {
        unit->判断_前进方向 = static_cast<float>(方向);
    }
    if (Buff_贪食茄贡品) {
        log_debug("1");
        unit->状态_贪食茄贡品 = 1;
        // Limit and current health rise together, so a plant of 300 out of 300 starts with 800 out
        // of 800.
        unit->生命值_上限值 += tribute_health;
        unit->生命值_当前值 += tribute_health;
    }
    if (unit->种族_豌豆) meet_godfather(*unit);
}

}  // namespace hedgerow

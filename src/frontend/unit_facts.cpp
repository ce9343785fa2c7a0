/*
 * Turns a unit's template data into the picture and texts that the shop and the catalogue show.
 * Each text is gathered as a list of lines and joined at the end, so a value with nothing to tell
 * leaves no gap. Resistances and traits come from tables that pair a word with a member of Unit: a
 * new one needs only a row, and the rows' order is the order of display.
 */
#include "frontend/unit_facts.h"

#include <fmt/format.h>

#include <span>

#include "battlefield/cards_and_grid.h"
#include "platform/animation/armature.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

using Lines = std::vector<std::string>;

/// A multiplier of the harm taken from one source.
struct Resistance {
    std::string_view source;
    // A factor of 1 means unchanged harm and is not listed.
    float Unit::*factor;
};

constexpr Resistance body_resistances[] = {
    {"穿刺", &Unit::属性修正_穿刺抗性}, {"钝击", &Unit::属性修正_钝击抗性},
    {"爆炸", &Unit::属性修正_爆炸抗性}, {"切割", &Unit::属性修正_切割抗性},
    {"物理", &Unit::属性修正_物理抗性}, {"近战", &Unit::属性修正_近战抗性},
    {"毒液", &Unit::属性修正_毒液抗性}, {"火焰", &Unit::属性修正_火焰抗性},
    {"元素", &Unit::属性修正_元素抗性}, {"正面物理", &Unit::属性修正_正面物理抗性},
};

constexpr Resistance armour_resistances[] = {
    {"穿刺", &Unit::防具_修正_穿刺抗性}, {"钝击", &Unit::防具_修正_钝击抗性},
    {"爆炸", &Unit::防具_修正_爆炸抗性}, {"切割", &Unit::防具_修正_切割抗性},
    {"物理", &Unit::防具_修正_物理抗性}, {"元素", &Unit::防具_修正_元素抗性},
    {"火焰", &Unit::防具_修正_火焰抗性},
};

constexpr struct {
    std::string_view words;
    bool Unit::*holds;
} traits[] = {
    {"无敌", &Unit::特征_无敌},
    {"免疫冰冻", &Unit::特性_免疫冰冻},
    {"免疫黏糊", &Unit::特性_免疫黏糊},
    {"免疫食物中毒", &Unit::特性_免疫食物中毒},
    {"免疫碾压", &Unit::特性_免疫碾压秒杀},
    {"阻挡穿透", &Unit::特性_穿透抵挡},
    {"阻挡跳跃", &Unit::特性_跨越阻挡},
    {"防具免疫冰冻", &Unit::防具_特性_免疫冰冻},
    {"防具阻挡穿透", &Unit::防具_特性_穿透抵挡},
    {"防具只护正面", &Unit::防具_特性_仅前端保护},
    {"金属防具", &Unit::防具_特性_金属},
};

// Distances and speeds in the records are divided by this to give cells; nine cells make a lawn of
// 22.5.
constexpr float cell_width = 2.5f;
constexpr float lawn_length = 9 * cell_width;

// Finds the card by its name, 卡槽_ followed by the kind's label, and returns null for a kind
// without one.
const Data_卡槽* card_of(const Unit& kind) {
    const Template* card = world().find_template("卡槽_" + kind.标签);
    return card ? card->get<Data_卡槽>() : nullptr;
}

// A factor of 0.75 reads -25% and one of 1.5 reads +50%. If every factor is 1, no line is added.
void add_harm_line(Lines& lines, std::string_view taker, const Unit& kind,
                   std::span<const Resistance> resistances) {
    Lines changes;
    for (const auto& [source, factor] : resistances) {
        if (kind.*factor != 1)
            changes.push_back(fmt::format("{} {:+.0f}%", source, (kind.*factor - 1) * 100));
    }
    if (!changes.empty()) lines.push_back(fmt::format("{}受伤：{}", taker, fmt::join(changes, "，")));
}

}  // namespace

// Gives write access to the record even through a const template, which the shop needs to set its
// lock flags.
Unit& record_of(const Template& kind) {
    Unit* record = kind.get<Unit>();
    if (!record) throw ContentError(fmt::format("'{}' is not a unit", kind.name()));
    return *record;
}

const Picture* portrait_of(const Unit& kind) {
    // Data_Arm is tested first, because the second test reads through it.
    if (!kind.Data_Arm || !kind.Data_Arm->figure) return nullptr;
    return &world().library().get<Picture>(kind.Data_Arm->figure->name);
}

std::string attribute_text(const Unit& kind) {
    Lines lines;
    const auto add = [&lines](std::string_view label, float value, std::string_view measure = "") {
        // Zero and below count as absent. Other values are rounded to two decimals, and the format
        // drops trailing zeros: 1.456 becomes 1.46, and 3.0 becomes 3.
        if (value > 0)
            lines.push_back(fmt::format("{}：{:g}{}", label, std::round(value * 100) / 100, measure));
    };
    if (const Data_卡槽* card = card_of(kind)) {
        add("阳光", card->资源_价格);
        add("冷却", card->冷却_上限值, " 秒");
    }
    add("生命", kind.生命值_上限值);
    if (!kind.防具_名称.empty()) add(kind.防具_名称, kind.防具_上限值);
    add("伤害", kind.攻击_伤害值);
    add("间隔", kind.攻击_间隔上限, " 秒");
    // A reach of 22.5 or more is given as the whole row; a reach of 10 is given as 4 cells.
    if (kind.reach() >= lawn_length) {
        lines.emplace_back("范围：整行");
    } else {
        add("范围", kind.reach() / cell_width, " 格");
    }
    add("速度", kind.移动_移动速度 / cell_width, " 格/秒");
    add("宇宙能量", kind.宇宙能量_上限值);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string resistance_text(const Unit& kind) {
    Lines lines;
    add_harm_line(lines, "本体", kind, body_resistances);
    add_harm_line(lines, "防具", kind, armour_resistances);
    Lines held;
    for (const auto& [words, holds] : traits) {
        if (kind.*holds) held.emplace_back(words);
    }
    if (!held.empty()) lines.push_back(fmt::format("{}", fmt::join(held, "，")));
    // The fallback sentence appears only if neither a changed factor nor a trait has added a line.
    return lines.empty() ? "没有特殊抗性。" : fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace hedgerow

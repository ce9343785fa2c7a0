/*
 * Lets the sandbox's controls set the values of units. One table ties each input box to the panel
 * value that stores its number and to the unit field that it replaces, and the same table drives
 * reading the boxes, filling them from a card, clearing them and writing to a unit. Text and
 * stored number are separate: the number is the last one that could be read, while an empty box
 * means that the unit keeps its own value.
 */
#include "battlefield/sandbox_panel.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "battlefield/advertising.h"
#include "battlefield/game_manager.h"
#include "battlefield/unit_record.h"
#include "platform/scene/world.h"
#include "platform/ui/popup_controls.h"

namespace hedgerow {
namespace {

using Panel = SandboxPanel;

/// A number that the player can type, and the field of a new unit that it replaces.
struct Statistic {
    // These are pointers to members, applied to whichever panel or unit is at hand, which lets a
    // single constant table serve them all.
    Handle<InputField> Panel::*input;
    float Panel::*value;
    float Unit::*field;
    // Set for health and armour, whose current value must follow the typed maximum; null for the
    // rest.
    float Unit::*current_field = nullptr;
    // The box shows the field times this: with 100, a typed 150 is stored as 1.5.
    float typed_scale = 1;
    // When false, picking or clearing a card leaves the box as the player typed it.
    bool filled_from_card = true;
    bool must_be_positive = false;
};

constexpr float percent = 100;

// The first six entries are positional, so they depend on the order of the members in Statistic.
constexpr Statistic statistics[] = {
    {&Panel::沙盒数据栏_生命值, &Panel::沙盒数据_生命值, &Unit::生命值_上限值, &Unit::生命值_当前值},
    {&Panel::沙盒数据栏_临界值, &Panel::沙盒数据_临界值, &Unit::生命值_临界值},
    {&Panel::沙盒数据栏_防具值, &Panel::沙盒数据_防具值, &Unit::防具_上限值, &Unit::防具_当前值},
    {&Panel::沙盒数据栏_攻击力, &Panel::沙盒数据_攻击力, &Unit::攻击_伤害值},
    {&Panel::沙盒数据栏_移动速度, &Panel::沙盒数据_移动速度, &Unit::移动_移动速度},
    {&Panel::沙盒数据栏_攻击范围, &Panel::沙盒数据_攻击范围, &Unit::攻击_范围},
    {.input = &Panel::沙盒数据栏_移动动画,
     .value = &Panel::沙盒数据_移动动画,
     .field = &Unit::状态_移动动画,
     .typed_scale = percent,
     .filled_from_card = false},
    {.input = &Panel::沙盒数据栏_攻击动画,
     .value = &Panel::沙盒数据_攻击动画,
     .field = &Unit::状态_攻击动画,
     .typed_scale = percent,
     .filled_from_card = false},
    {.input = &Panel::沙盒数据栏_尺寸,
     .value = &Panel::沙盒数据_尺寸,
     .field = &Unit::属性修正_尺寸,
     .typed_scale = percent,
     .must_be_positive = true},
};

// Strips spaces and plus signs first, since from_chars accepts neither at the front: " +12 " gives
// 12.
std::optional<float> finite_number(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    float number = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12a" fails, as does an empty box. "inf" does parse, and
    // only the last test turns it away.
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

void SandboxPanel::list_sandbox_fields(FieldList& fields) {
    ADD_FIELDS(fields, 沙盒数据栏_阵营, 沙盒数据栏_方向, 沙盒数据栏_暂停, 沙盒数据栏_生命值,
               沙盒数据栏_临界值, 沙盒数据栏_防具值, 沙盒数据栏_攻击力, 沙盒数据栏_移动速度,
               沙盒数据栏_移动动画, 沙盒数据栏_攻击动画, 沙盒数据栏_攻击范围, 沙盒数据栏_尺寸,
               沙盒数据栏_无法移动, 沙盒数据栏_无法攻击, 沙盒数据栏_植物叠加, 沙盒数据栏_无敌,
               沙盒数据栏_白天, 沙盒数据_阵营, 沙盒数据_方向, 沙盒数据_生命值, 沙盒数据_临界值,
               沙盒数据_防具值, 沙盒数据_攻击力, 沙盒数据_移动速度, 沙盒数据_移动动画, 沙盒数据_攻击动画,
               沙盒数据_攻击范围, 沙盒数据_尺寸, 沙盒数据_无法移动, 沙盒数据_无法攻击, 沙盒数据_植物叠加,
               沙盒数据_无敌);
}

void SandboxPanel::read_sandbox_controls() {
    沙盒数据_阵营 = 沙盒数据栏_阵营->value == 0 ? 1 : 2;
    沙盒数据_方向 = 沙盒数据栏_方向->value == 0 ? 1 : -1;
    for (const Statistic& statistic : statistics) {
        const std::optional<float> typed = finite_number((this->*statistic.input)->text);
        // A half-typed entry such as "-" leaves the last good number in place.
        if (!typed) continue;
        const float value = *typed / statistic.typed_scale;
        // A typed size of 0 or less is ignored and the former size stays.
        if (value > 0 || !statistic.must_be_positive) this->*statistic.value = value;
    }
    沙盒数据_无法移动 = 沙盒数据栏_无法移动->on;
    沙盒数据_无法攻击 = 沙盒数据栏_无法攻击->on;
    沙盒数据_植物叠加 = 沙盒数据栏_植物叠加->on;
    沙盒数据_无敌 = 沙盒数据栏_无敌->on;
    // Daylight is written straight to the running battle, unlike the values above, which wait in
    // the panel until they are applied to a unit.
    game_manager().游戏属性_白天 = 沙盒数据栏_白天->on;
    沙盒数据栏_暂停->color = Color::grey(game_speed() > 0 ? 1 : 0.75f);
}

// The reverse of reading: a size of 1.2 is shown as 120. Seven significant digits keep float
// rounding out of the text.
void SandboxPanel::show_statistics(const Unit& kind) {
    for (const Statistic& statistic : statistics) {
        if (!statistic.filled_from_card) continue;
        (this->*statistic.input)->text = fmt::format("{:.7g}", kind.*statistic.field * statistic.typed_scale);
    }
}

void SandboxPanel::clear_statistics() {
    for (const Statistic& statistic : statistics) {
        if (statistic.filled_from_card) (this->*statistic.input)->text.clear();
    }
}

void SandboxPanel::apply_sandbox_values(Unit& unit) const {
    // Side, direction and the three flags below replace the unit's own in every case; only the
    // numbers depend on a filled box.
    unit.判断_阵营 = 沙盒数据_阵营;
    unit.判断_前进方向 = 沙盒数据_方向;
    for (const Statistic& statistic : statistics) {
        if ((this->*statistic.input)->text.empty()) continue;
        unit.*statistic.field = this->*statistic.value;
        // Typing 500 for health sets both maximum and current health, so the unit starts at full.
        if (statistic.current_field) unit.*statistic.current_field = this->*statistic.value;
    }
    unit.状态_无法移动 = 沙盒数据_无法移动;
    unit.状态_无法攻击 = 沙盒数据_无法攻击;
    unit.特征_无敌 = 沙盒数据_无敌;
}

void SandboxPanel::沙盒按钮_暂停() {
    // Resuming goes to normal speed, whatever the speed was before the pause.
    game_manager().游戏属性_游戏速度 = game_speed() == 0 ? 1 : 0;
    advertise(&Advertising::show_interstitial);
}

void SandboxPanel::沙盒按钮_初始化() {
    // Loading the current scene by its own name starts it over.
    world().load_scene(world().scene_name());
}

}  // namespace hedgerow

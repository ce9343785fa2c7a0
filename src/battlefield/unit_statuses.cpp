/*
 * Turns a unit's timers, marks and levels into the multipliers, flags, tint and damage that hold
 * for one frame. 事件响应_状态() raises a field by its message; 定义_状态定义(), called from update(), resets
 * the derived values and then walks the two tables, working in what each active entry gives. Since
 * derived values restart from their base each time, an effect ends by itself once its field is no
 * longer above 0. A new derived field must be added to reset_derived() too, or its factor would
 * compound frame after frame.
 */
#include <algorithm>
#include <optional>

#include "battlefield/game_manager.h"
#include "battlefield/messaging.h"
#include "battlefield/unit_record.h"
#include "platform/physics/box_collider.h"

namespace hedgerow {
namespace {

/// Multiplies one of a unit's derived values.
struct Factor {
    // Null means no factor and apply() skips it, so a table entry may give fewer than its array
    // holds.
    float Unit::*value = nullptr;
    float times = 1;
};

// A timer loses the game's time step each frame; a mark keeps its value until other code changes
// it.
enum Lasting { timer, mark };

/// What one of the unit's 状态_ fields does while it is above 0.
struct Status {
    float Unit::*field;
    std::string_view message;
    Lasting lasting;
    std::optional<Color> tint;
    Factor factors[3];
    // Runs after the factors on each active frame, for effects that are not a plain
    // multiplication.
    void (*also)(Unit&) = nullptr;
};

/// No message sets it; its owner writes the field.
constexpr std::string_view direct;
constexpr std::nullopt_t untinted = std::nullopt;

void hide(Unit& unit) {
    unit.特性_无法被单位检测 = true;
    unit.特性_无法被子弹检测 = true;
}

void silence(Unit& unit) {
    unit.特征_无法攻击 = true;
}

void hold_in_ray(Unit& unit) {
    unit.特征_无法移动 = true;
    silence(unit);
    hide(unit);
}

template <int health_per_second>
void poison(Unit& unit) {
    // Acts on health directly, past any armour. With 35 per second, a game speed of 2 and a
    // resistance of 0.5, the loss is 35 for each second of frame time. update() tests health
    // before it applies statuses, so a loss that kills is noticed a frame later.
    unit.生命值_当前值 -= health_per_second * frame_time * game_speed() * unit.属性修正_毒液抗性;
}

/// Cancels the resistance to piercing of whatever such a hit meets first.
void expose_to_piercing(Unit& unit) {
    // A resistance of 0.5 gives a factor of 2, and their product is 1 again. A value of 0 cannot
    // be inverted and is left alone, as is 1 or more. This assigns instead of multiplying, so its
    // status must stay ahead of the table entries that multiply 状态_穿刺抗性, or it would wipe out
    // their share.
    const auto cancel = [&unit](float resistance) {
        if (resistance > 0 && resistance < 1) unit.状态_穿刺抗性 = 1 / resistance;
    };
    cancel(unit.属性修正_穿刺抗性);
    const bool fully_covered =
        unit.防具_当前值 > 0 && !unit.防具_特性_仅前端保护 && !unit.防具_特性_仅局部保护;
    // Replaces the body's result: a body at 0.5 and armour at 0.8 leave 1.25, not 2.
    if (fully_covered) cancel(unit.防具_修正_穿刺抗性);
}

// The order matters: each tint is blended halfway into those before it.
// clang-format off
constexpr Status statuses[] = {
    {&Unit::状态_钢地刺BUFF, "钢地刺BUFF", timer, Color{0.6f, 0.6f, 0}, {}, expose_to_piercing},
    {&Unit::状态_大蒜晕眩, direct, mark, untinted, {{&Unit::属性修正_全局速度, 0}}},
    {&Unit::状态_电磁, "电磁", timer, untinted, {{&Unit::属性修正_全局速度, 0}}},
    {&Unit::状态_蝴蝶兰加速, "蝴蝶兰加速", timer, Color{2, 0.5f, 0.5f}, {{&Unit::属性修正_全局速度, 1.5f}}},
    {&Unit::状态_豌豆田BUFF, "豌豆田BUFF", timer, untinted, {{&Unit::属性修正_攻击速度, 1.25f}}},
    {&Unit::状态_荆棘魔地刺休眠, "荆棘魔地刺休眠", timer, Color{0.25f, 0.25f, 0.25f}},
    {&Unit::状态_野虎草BUFF, direct, mark, Color{2, 0.5f, 0.5f}, {{&Unit::属性修正_攻击速度, 1.75f}}},
    {&Unit::状态_双子向日葵BUFF, "双子向日葵BUFF", timer, Color{2, 1, 0.5f}, {{&Unit::属性修正_全局速度, 1.35f}}},
    {&Unit::状态_橄榄球巨尸狂暴, direct, timer, Color{3, 0, 0}, {{&Unit::属性修正_移动速度, 4}, {&Unit::属性修正_攻击速度, 1.5f}}},
    {&Unit::状态_史莱姆点燃, "史莱姆点燃", timer, Color{2, 0, 0}},
    {&Unit::状态_嘈杂石榴BUFF, "嘈杂石榴BUFF", timer, Color{2, 0, 0}, {{&Unit::属性修正_移动速度, 2.5f}, {&Unit::属性修正_攻击速度, 1.5f}}},
    {&Unit::状态_恶魔坚果墙诅咒, "恶魔坚果墙诅咒", timer, Color{0.5f, 0, 0}, {{&Unit::状态_物理抗性, 2}}},
    {&Unit::状态_魔法柠檬BUFF, "魔法柠檬BUFF", timer, Color{0.5f, 0.5f, 0}, {{&Unit::状态_魔法抗性, 1.5f}}},
    {&Unit::状态_油糊地衣油糊, "油糊地衣油糊", timer, Color{0.4f, 0.4f, 0}, {{&Unit::状态_爆炸抗性, 1.5f}, {&Unit::状态_火焰抗性, 1.5f}, {&Unit::属性修正_移动速度, 0.7f}}},
    {&Unit::状态_伤残, "伤残", timer, Color{0.4f, 0.4f, 0}, {{&Unit::状态_穿刺抗性, 1.25f}, {&Unit::状态_切割抗性, 1.25f}, {&Unit::属性修正_移动速度, 0.75f}}},
    {&Unit::状态_荆棘剑龙BUFF, "荆棘剑龙BUFF", timer, Color{0.4f, 0.4f, 0}, {{&Unit::状态_穿刺抗性, 1.5f}}},
    {&Unit::状态_黏糊, "黏糊", timer, Color{0.4f, 0.6f, 0}, {{&Unit::属性修正_移动速度, 0.7f}}},
    {&Unit::状态_Z射线, "Z射线", timer, untinted, {{&Unit::颜色_透明度, 0.5f}}, hold_in_ray},
    {&Unit::状态_全息花圈, "全息花圈", timer, untinted, {{&Unit::颜色_透明度, 0.5f}}, hide},
    {&Unit::状态_忍者隐身, direct, mark, untinted, {{&Unit::颜色_透明度, 0.5f}, {&Unit::属性修正_全局速度, 1.5f}}, hide},
    {&Unit::状态_蒲公英花粉, "蒲公英花粉", timer, untinted, {{&Unit::属性修正_全局速度, 0}}},
    {&Unit::状态_眩晕, "眩晕", timer, untinted, {{&Unit::属性修正_全局速度, 0}}},
    {&Unit::状态_超新星晕眩, "超新星晕眩", timer, Color{0.5f, 0.2f, 0.2f}, {{&Unit::属性修正_全局速度, 0}}},
    {&Unit::状态_潜行, direct, mark, untinted, {}, hide},
    {&Unit::状态_贪食茄贡品, direct, mark, Color{0.8f, 0.4f, 0.8f}},
    {&Unit::状态_狙击豌豆瞄准标志, "狙击豌豆瞄准标志", timer},
    {&Unit::状态_黑暗骑士守护, "黑暗骑士守护", timer, Color{0.75f, 0.75f, 0.75f}, {{&Unit::状态_物理抗性, 0.5f}}},
    {&Unit::状态_天使棉BUFF, "天使棉BUFF", timer, Color{1.25f, 1.25f, 1.25f}, {{&Unit::状态_物理抗性, 0.75f}}},
    {&Unit::状态_豌豆教父BUFF, "豌豆教父BUFF", mark, Color{0.5f, 2, 0.5f}},
    {&Unit::状态_魅惑, "魅惑", mark, Color{2, 0.5f, 2}},
    {&Unit::状态_胡萝卜角龙防御, direct, mark, untinted, {{&Unit::状态_伤害抗性, 0.75f}}},
    {&Unit::状态_周刊僵尸狂暴, direct, timer, Color{2, 0, 0}, {{&Unit::状态_伤害抗性, 0}}},
    {&Unit::状态_Z护盾, "Z护盾", timer, untinted, {{&Unit::状态_伤害抗性, 0}}},
    {&Unit::状态_骑士狂暴, "骑士狂暴", timer, Color{2, 0, 0}, {{&Unit::属性修正_全局速度, 3}}},
    {&Unit::状态_吃了宅宅萝卜, direct, mark, Color{2, 2, 0.5f}, {{&Unit::状态_伤害抗性, 0.5f}, {&Unit::属性修正_全局速度, 2}, {&Unit::属性修正_伤害值, 2}}},
    {&Unit::状态_国王菇BUFF, "国王菇BUFF", timer, Color{2, 1, 0.5f}, {{&Unit::属性修正_伤害值, 1.25f}}},
    {&Unit::状态_沉默苹果沉默, direct, mark, Color{0.25f, 0.25f, 0.25f}, {}, silence},
    {&Unit::状态_宇宙坚果BUFF, direct, timer, untinted, {{&Unit::状态_伤害抗性, 0}}},
    {&Unit::状态_毒蝎草毒素, "毒蝎草毒素", timer, Color{0.5f, 1, 0.5f}},
    {&Unit::状态_榴莲毒素, "榴莲毒素", timer, Color{0.5f, 2, 0.5f}, {}, poison<35>},
    {&Unit::状态_毒樟木毒素, "毒樟木毒素", timer, Color{0.5f, 2, 0.5f}, {{&Unit::属性修正_移动速度, 0.75f}, {&Unit::属性修正_伤害值, 0.75f}, {&Unit::状态_毒液抗性, 1.25f}}, poison<10>},
    {&Unit::状态_受伤, "受伤", timer, Color{5, 5, 5}},
    {&Unit::状态_冰冻, "冰冻", timer, Color{0, 0, 5}, {{&Unit::属性修正_全局速度, 0.5f}, {&Unit::状态_钝击抗性, 1.2f}}},
    {&Unit::状态_公主向日葵状态时间, "公主向日葵状态", timer},
    {&Unit::状态_魔法书叶状态时间, "魔法书叶状态", timer},
};
// clang-format on

/// What each step of a level, rounded up, adds and multiplies.
struct Level {
    float Unit::*field;
    float share_of_base_damage;
    Factor factor;
    // Limits only the factor; the added damage goes to units of any tribe.
    bool factor_for_knights_only = false;
    int most_steps = 10'000;  // Only so that an absurd level cannot stall the frame.
};

constexpr Level levels[] = {
    {&Unit::状态_公主向日葵状态, 0.35f, {&Unit::状态_伤害抗性, 0.8f}, true, 3},
    {&Unit::状态_魔法书叶状态, 0.25f},
    {&Unit::状态_骑士向日葵BUFF, 0.25f, {&Unit::状态_伤害抗性, 0.8f}},
    {&Unit::状态_胡萝卜角龙BUFF, 0, {&Unit::状态_物理抗性, 0.8f}},
    {&Unit::状态_迅猛萝幼苗BUFF, 0.25f},
    {&Unit::状态_迅猛萝猎手BUFF, 0.25f},
};

void reset_derived(Unit& unit) {
    for (float Unit::*factor :
         {&Unit::属性修正_受到伤害, &Unit::属性修正_全局速度, &Unit::属性修正_伤害值, &Unit::状态_伤害抗性,
          &Unit::状态_爆炸抗性, &Unit::状态_火焰抗性, &Unit::状态_物理抗性, &Unit::状态_魔法抗性,
          &Unit::状态_穿刺抗性, &Unit::状态_切割抗性, &Unit::状态_钝击抗性, &Unit::状态_毒液抗性,
          &Unit::状态_防具物理抗性, &Unit::颜色_透明度}) {
        unit.*factor = 1;
    }
    // Starting from the copy made in start() keeps last frame's added shares from piling up.
    unit.攻击_伤害值 = unit.攻击_初始伤害值;
    unit.特性_无法被单位检测 = false;
    unit.特性_无法被子弹检测 = false;
    unit.颜色_当前颜色 = {};
    // From here on the values start from lasting settings instead of a neutral one: a 状态_移动动画 of
    // 1.5 under 黏糊 ends as 1.5 × 0.7 = 1.05.
    unit.特征_无法移动 = unit.状态_无法移动;
    unit.特征_无法攻击 = unit.状态_无法攻击;
    unit.属性修正_移动速度 = unit.状态_移动动画;
    unit.属性修正_攻击速度 = unit.状态_攻击动画;
}

void apply(const Factor& factor, Unit& unit) {
    if (factor.value) unit.*factor.value *= factor.times;
}

void apply(const Status& status, Unit& unit) {
    // The step may take the timer to 0 or below, and the effects still count for this frame; the
    // next frame then skips the entry.
    if (status.lasting == timer) unit.*status.field -= game_time_step();
    // Factors multiply, so a 0 wins over the rest: 眩晕 together with 骑士狂暴 gives a global speed of 0
    // × 3 = 0.
    for (const Factor& factor : status.factors) apply(factor, unit);
    if (status.also) status.also(unit);
    if (const auto& tint = status.tint) {
        Color& color = unit.颜色_当前颜色;
        // Later tints weigh more: a channel at 1 blended with 2 and then 0.5 ends at 1, but in the
        // opposite order at 1.375.
        color = {(color.r + tint->r) / 2, (color.g + tint->g) / 2, (color.b + tint->b) / 2};
    }
}

void apply(const Level& level, Unit& unit) {
    // A 公主向日葵状态 level of 2.3 counts as 3 steps, and 5 is cut to 3. With a base damage of 20 that
    // adds 3 × 7 for 41 in all, and a knight's 状态_伤害抗性 is multiplied by 0.8 three times, to 0.512.
    const int steps = std::min(truncated(std::ceil(unit.*level.field)), level.most_steps);
    for (int step = 0; step < steps; ++step) {
        unit.攻击_伤害值 += level.share_of_base_damage * unit.攻击_初始伤害值;
        if (!level.factor_for_knights_only || unit.种族_骑士) apply(level.factor, unit);
    }
}

}  // namespace

void Data_单位主属性::事件响应_状态(std::string_view 状态, float 时间) {
    if (替受伤害) give_status(*替受伤害, 状态, 时间);
    // Entries marked direct share one message, so a search for it would hit whichever comes first.
    // A unit without substance takes no status but 受伤.
    if (状态 == direct || (特性_非实体单位 && 状态 != "受伤")) return;
    const Status* status = std::ranges::find(statuses, 状态, &Status::message);
    // An unknown name is ignored. A time of 5 against 8 left changes nothing, and for the same
    // reason 0 cannot end a status.
    if (status != std::end(statuses) && 时间 > this->*status->field) this->*status->field = 时间;
}

void Data_单位主属性::定义_状态定义() {
    if (BoxCollider* box = collider_) {
        // Dividing by the size keeps the height in the world constant: 3 at a size of 1.5 gives a
        // local height of 2, and the offset of 1 puts the lower edge at the unit's origin.
        const float height = per_size(属性修正_Y碰撞体);
        box->reshape({box->box_size().x, height}, {box->box_offset().x, height / 2});
    }
    reset_derived(*this);

    // These two levels last one frame longer than their timers, so they lapse before the countdown.
    if (状态_公主向日葵状态时间 <= 0) 状态_公主向日葵状态 = 0;
    if (状态_魔法书叶状态时间 <= 0) 状态_魔法书叶状态 = 0;

    for (const Status& status : statuses) {
        if (this->*status.field > 0) apply(status, *this);
    }
    for (const Level& level : levels) {
        if (this->*level.field > 0) apply(level, *this);
    }
}

}  // namespace hedgerow

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "battlefield/cards_and_grid.h"
#include "frontend/catalogue.h"
#include "platform/animation/armature.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/world.h"
#include "projectiles/shot_record.h"
#include "support/game_test.h"
#include "support/template_checks.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

using Endings = std::map<std::string_view, std::vector<std::string_view>>;

/// What the rules of one plant's behaviour take for granted of its template and its figure.
struct Needs {
    std::string_view behaviour;
    /// The animations of the states that it may enter.
    std::string_view states = "stand0 attack0";
    /// The animations that play on and on: a looping growth would pass the last stage, a looping attack would
    /// never return to stand, and a single stand would hold its last pose for ever.
    std::set<std::string_view> looping = {"stand0", "sj0", "stand_st0"};
    /// The events with which its animations end, where they are not those of `endings` below; an empty list
    /// for an animation that never ends.
    Endings endings = {};
    /// Slots and the displays that the code shows on them.
    std::map<std::string_view, int> displays = {};
    /// Of those, the slots that animations may key all the same; the code holds all others.
    std::set<std::string_view> keyed = {};
    /// No event before this many seconds into an animation: the rows are numbered only after the first
    /// physics step, and a guard and a thunder cap re-aim only before their first event.
    float first_event = 0.15f;
    /// Its charge must outlast what is left of the attack after the attack has emptied it.
    bool charges_after_attack = true;
    /// It stands still where it is planted.
    bool rooted = true;
    /// It keeps its cell from other plants.
    bool holds_cell = true;
    /// Zombies bite it, so that its thickness sets the order of bites on its cell.
    bool bitten = true;
    /// Behaviour fields that it carries and never reads.
    std::set<std::string_view> unread = {};
    bool has_card = true;
};

constexpr std::string_view mushroom_states = "stand0 attack0 sj0 xl0";

const std::map<std::string_view, int> snake_heads{{"左眼1", 1},  {"右眼1", 1},  {"头部1", 1},  {"舌头1", 1},
                                                  {"身体1", 1},  {"左眼11", 1}, {"右眼11", 1}, {"头部11", 1},
                                                  {"舌头11", 1}, {"身体11", 1}};
const std::vector<std::string_view> blaze_death{"DEATH_ATTACK", "DEATH"};

/// The rows are numbered only after the first physics step: a bomb that went off before would miss its own.
constexpr float first_physics_step = 1.0f / 60;
/// The fastest that a plant's wobble plays its animations.
constexpr float fastest_wobble = 1.2f;
/// The seconds of the first physics step at the fastest wobble.
constexpr float first_step = fastest_wobble * first_physics_step;

const Needs needs[] = {
    // Peas, magic, cannons and the copier.
    {.behaviour = "AI_豌豆射手ai"},
    {.behaviour = "AI_豌豆教父ai", .states = "stand0 attack0 spell0"},
    {.behaviour = "AI_裂荚豌豆ai"},
    {.behaviour = "AI_机枪豌豆ai", .charges_after_attack = false},
    {.behaviour = "AI_魔法柠檬ai"},
    {.behaviour = "AI_魔法闪耀根ai"},
    {.behaviour = "AI_魔法玫瑰ai"},
    {.behaviour = "AI_魔法莲蓬ai",
     .states = "stand0 attack_redy0 attack0",
     .looping = {"stand0", "attack_redy0", "attack0"},
     .endings = {{"attack0", {}}},
     .charges_after_attack = false},
    {.behaviour = "AI_火龙果炮ai"},
    {.behaviour = "AI_竹笋炮ai"},
    {.behaviour = "AI_嘈杂石榴ai"},
    {.behaviour = "AI_复制松果ai", .states = "stand0 attack0 redy0"},
    {.behaviour = "AI_狙击豌豆ai",
     .states = "stand0 redy0 redy_s0 redy_x0 attack0 attack_s0 attack_x0",
     .looping = {"stand0", "redy0", "redy_s0", "redy_x0"},
     .endings = {{"redy0", {}}}},
    {.behaviour = "AI_豌豆田ai", .states = "stand0", .charges_after_attack = false},
    {.behaviour = "AI_火炬树桩ai",
     .states = "stand0",
     .displays = {{"火焰1", 1}},
     .keyed = {"火焰1"},
     .charges_after_attack = false},
    {.behaviour = "AI_咖啡豆ai", .states = "stand0", .charges_after_attack = false},
    // Mushrooms.
    {.behaviour = "AI_小喷菇ai", .states = "stand0 attack0 sj0 xl0 cz0"},
    {.behaviour = "AI_侍卫菇ai", .states = "stand0 attack0 attack_jz0"},
    {.behaviour = "AI_胆小菇ai", .states = "stand0 attack0 sj0 xl0 st0 stand_st0 ql0"},
    {.behaviour = "AI_复仇菇ai", .states = mushroom_states, .charges_after_attack = false},
    {.behaviour = "AI_大喷菇ai", .states = mushroom_states},
    {.behaviour = "AI_黏液菇ai", .states = mushroom_states},
    {.behaviour = "AI_忧郁菇ai", .states = mushroom_states},
    {.behaviour = "AI_雷蘑菇ai", .states = mushroom_states},
    {.behaviour = "AI_阳光菇ai", .states = "stand0 attack0 sj0 xl0 cz0"},
    {.behaviour = "AI_国王菇ai", .states = mushroom_states},
    {.behaviour = "AI_魅惑菇ai", .states = "stand0 sj0 xl0", .charges_after_attack = false},
    {.behaviour = "AI_毁灭菇ai", .states = "attack0 sj0 xl0 death0", .charges_after_attack = false},
    // Knights and auras.
    {.behaviour = "AI_公主向日葵ai"},
    {.behaviour = "AI_骑士向日葵ai", .displays = {{"身体", 3}, {"头盔", 3}}},
    {.behaviour = "AI_天使棉ai"},
    {.behaviour = "AI_蝴蝶兰ai"},
    {.behaviour = "AI_毒樟木ai"},
    {.behaviour = "AI_油糊地衣ai"},
    {.behaviour = "AI_全息花圈ai", .states = "stand0", .charges_after_attack = false},
    {.behaviour = "AI_魔法书叶ai", .states = "stand0", .charges_after_attack = false},
    // Walls, baits and the pad.
    {.behaviour = "AI_坚果墙ai",
     .states = "stand0",
     .displays = {{"身体1", 3}, {"嘴", 2}, {"左眼", 3}, {"左眼珠", 1}},
     .keyed = {"左眼", "左眼珠"},
     .charges_after_attack = false},
    {.behaviour = "AI_高坚果ai",
     .states = "stand0",
     .displays = {{"身体1", 3}, {"嘴", 2}, {"眼睛", 3}},
     .keyed = {"眼睛"},
     .charges_after_attack = false},
    {.behaviour = "AI_恶魔坚果墙ai",
     .states = "stand0",
     .displays = {{"身体1", 3}},
     .charges_after_attack = false},
    {.behaviour = "AI_大盾蕨ai",
     .states = "stand0",
     .displays = {{"盾牌", 3}},
     .charges_after_attack = false},
    {.behaviour = "AI_南瓜罩ai",
     .states = "stand0",
     .displays = {{"身体", 3}, {"内部", 3}},
     .charges_after_attack = false},
    {.behaviour = "AI_大蒜ai",
     .states = "stand0",
     .displays = {{"身体", 3}, {"嘴", 3}},
     .charges_after_attack = false},
    {.behaviour = "AI_沉默苹果ai", .states = "stand0", .charges_after_attack = false},
    {.behaviour = "AI_宅宅萝卜ai",
     .states = "stand0",
     .displays = {{"身体", 2}, {"右眼", 2}, {"左眼", 2}, {"嘴", 2}},
     .charges_after_attack = false},
    {.behaviour = "AI_睡莲ai",
     .states = "stand0 cz0 cz_fz0",
     .looping = {"stand0", "cz0", "cz_fz0"},
     .endings = {{"cz0", {}}}},
    // Beasts.
    {.behaviour = "AI_迅猛萝幼苗ai"},
    {.behaviour = "AI_迅猛萝猎手ai"},
    {.behaviour = "AI_大嘴花ai",
     .states = "stand0 attack0 jj0 jj_end0",
     .looping = {"stand0", "jj0"},
     .endings = {{"attack0", {"ATTACK", "ATTACK_TS", "ATTACK_END"}}, {"jj_end0", {"JJ_END"}}},
     .charges_after_attack = false},
    {.behaviour = "AI_山竹花ai",
     .states = "stand0 qd0 stand_mz0 attack0 sq0",
     .looping = {"stand0", "stand_mz0"},
     .endings = {{"qd0", {"QD"}}, {"sq0", {"SQ"}}}},
    {.behaviour = "AI_野虎草ai"},
    {.behaviour = "AI_蛇草ai",
     .states = "stand0 attack0 spell0",
     .endings = {{"spell0", {"SPELL_END"}}},
     .displays = snake_heads},
    {.behaviour = "AI_胡萝卜角龙ai",
     .states = "stand0 attack0 df0",
     .looping = {"stand0", "df0"},
     .displays = {{"身体", 3}, {"头部", 3}}},
    {.behaviour = "AI_毒蝎草ai",
     .states = "stand0 attack0 attack_jz0",
     .endings = {{"attack_jz0", {"ATTACK_JZ", "ATTACK_END"}}}},
    {.behaviour = "AI_鼓风草ai", .endings = {{"attack0", {"ATTACK_PLAY", "ATTACK", "ATTACK_END"}}}},
    {.behaviour = "AI_蒲公英ai",
     .states = "stand0 attack0 stand_tz0 sz0",
     .looping = {"stand0", "stand_tz0"},
     .endings = {{"sz0", {"SZ_END"}}}},
    {.behaviour = "AI_玉米狗ai",
     .states = "stand0 attack0 jump0",
     .endings = {{"jump0", {"JUMP1", "JUMP0", "JUMP_END"}}}},
    // It holds the dog's home cell, but nothing bites it.
    {.behaviour = "AI_玉米狗窝ai", .states = "stand0", .bitten = false, .has_card = false},
    // Cosmic energy. The shovel cannot lift the bean: it gives three beats and leaves.
    {.behaviour = "AI_宇宙豆ai",
     .states = "stand0",
     .looping = {},
     .endings = {{"stand0", {"ATTACK", "DEATH"}}}},
    {.behaviour = "AI_宇宙花ai", .displays = {{"外光芒1", 1}}, .unread = {"物体_子弹", "音效_生产"}},
    {.behaviour = "AI_宇宙葫芦ai",
     .endings = {{"attack0", {"ATTACK_END"}}},
     .displays = {{"能量1", 1}, {"能量2", 1}, {"能量3", 1}, {"能量4", 1}},
     .charges_after_attack = false},
    {.behaviour = "AI_宇宙坚果ai",
     .states = "stand0",
     .displays = {{"护盾", 1}, {"身体", 3}, {"灯1", 2}, {"灯3", 2}, {"灯2", 2}}},
    {.behaviour = "AI_宇宙苹果ai",
     .states = "stand0 attack0 attack_spell0",
     .endings = {{"attack_spell0", {"ATTACK_SPELL", "ATTACK_SPELL_END"}}},
     .displays = {{"指示灯1", 2}, {"指示灯2", 2}, {"指示灯", 2}}},
    {.behaviour = "AI_宇宙西瓜ai",
     .states = "stand0 attack0 stand_tz0 tz0",
     .looping = {"stand0", "stand_tz0"},
     .endings = {{"tz0", {"TZ_END"}}},
     .displays = {{"灯1", 2}, {"灯11", 2}, {"灯", 2}}},
    // Lobbers.
    {.behaviour = "AI_西瓜投手ai"},
    {.behaviour = "AI_榴莲投手ai"},
    // The blaze family.
    {.behaviour = "AI_燃爆豌豆ai", .states = "stand0 attack0 death0", .endings = {{"death0", blaze_death}}},
    {.behaviour = "AI_燃爆机关豌豆ai",
     .states = "stand0 attack0 attack_cw0 death0",
     .endings = {{"attack_cw0", {"ATTACK_CW_END"}}, {"death0", blaze_death}},
     .charges_after_attack = false},
    {.behaviour = "AI_燃爆向日葵ai",
     .states = "stand0 stand_bz0 attack0 death0",
     .looping = {"stand0", "stand_bz0"},
     .endings = {{"death0", blaze_death}}},
    {.behaviour = "AI_燃爆椰子树ai",
     .states = "stand0 death0",
     .endings = {{"death0", blaze_death}},
     .displays = {{"椰子1", 1}, {"椰子2", 1}, {"椰子3", 1}, {"身体", 3}}},
    // Bombs.
    {.behaviour = "AI_樱桃炸弹ai",
     .states = "attack0 death0",
     .endings = {{"death0", {"DEATH"}}},
     .charges_after_attack = false},
    {.behaviour = "AI_土豆地雷ai",
     .states = "stand0 tz0 stand_tz0 attack0",
     .looping = {"stand0", "stand_tz0"},
     .endings = {{"tz0", {"TZ"}}, {"attack0", {"DEATH"}}}},
    // It rises as soon as the rows are numbered.
    {.behaviour = "AI_窝瓜ai",
     .endings = {{"attack0", {"ZB", "WALK1", "WALK0", "ATTACK", "DEATH"}}},
     .first_event = first_step,
     .rooted = false},
    {.behaviour = "AI_黑洞瓜ai",
     .states = "attack0 attack_cx0",
     .looping = {"stand0", "attack_cx0"},
     .charges_after_attack = false},
    {.behaviour = "AI_磁暴红莓ai",
     .states = "attack0 death0",
     .endings = {{"death0", {"DEATH"}}},
     .charges_after_attack = false},
    // The giant and its tribute.
    {.behaviour = "AI_贪食茄贡品ai", .states = "stand0"},
    {.behaviour = "AI_贪食茄巨兽ai",
     .states = "redy0 stand0 walk0 death0",
     .looping = {"stand0", "walk0"},
     .endings = {{"redy0", {"REDY", "REDY_END"}}, {"death0", {"DEATH"}}},
     .rooted = false,
     .holds_cell = false,
     .has_card = false},
};

/// The events with which each animation so named ends, in this order, unless its kind says otherwise.
const Endings endings{
    {"attack0", {"ATTACK", "ATTACK_END"}},
    {"attack_s0", {"ATTACK", "ATTACK_END"}},
    {"attack_x0", {"ATTACK", "ATTACK_END"}},
    {"attack_jz0", {"ATTACK_JZ", "ATTACK_END"}},
    {"spell0", {"SPELL_END"}},
    {"redy0", {"REDY", "REDY_END"}},
    {"xl0", {"XL_END"}},
    {"cz0", {"CZ", "CZ_END"}},
    {"st0", {"ST", "ST_END"}},
    {"ql0", {"QL", "QL_END"}},
    {"death0", {"DEATH"}},
};

const std::set<std::string_view> shots{"ATTACK", "ATTACK_H", "ATTACK_JZ"};

/// Growth needs this long, and does not hurry for speed.
constexpr float growth_seconds = 0.4f;
constexpr float cell = 2.5f;
/// The thickness of plain plants lies strictly between 0 and the idle pea field's.
constexpr float idle_field = 0.25f;
constexpr float loaded_pad = -0.5f;
/// The size of a mushroom that has grown twice.
constexpr float grown = 1.69f;
constexpr float row_pitch = 2.5f;
/// How far a zombie's foot stands below a plant's of the next row.
constexpr float next_row_foot = row_pitch + 0.5f;

/// The events with which the kind's animation so named must end; none where it never ends.
std::vector<std::string_view> ending_of(const Needs& needs, std::string_view animation) {
    if (const auto own = needs.endings.find(animation); own != needs.endings.end()) return own->second;
    if (const auto usual = endings.find(animation); usual != endings.end()) return usual->second;
    return {};
}

/// Seconds from the first event so named to the first of `to` after it; -1 if there is none.
float seconds_between(const Animation& animation, std::string_view from, std::string_view to) {
    float since = -1;
    for (const Animation::Event& event : animation.events) {
        if (event.name == from && since < 0) since = event.phase;
        if (event.name == to && since >= 0) return (event.phase - since) * animation.length;
    }
    return -1;
}

/// The animation's seconds before its first `name`; -1 if there is none.
float seconds_before(const Animation& animation, std::string_view name) {
    const auto found = std::ranges::find(animation.events, name, &Animation::Event::name);
    return found == animation.events.end() ? -1 : found->phase * animation.length;
}

/// Seconds from the last shot to the end of the attack, during which the charge already runs again.
float tail(const Animation& animation) {
    float last_shot = -1;
    for (const Animation::Event& event : animation.events) {
        if (shots.contains(event.name)) last_shot = event.phase;
        if (event.name == "ATTACK_END") return (event.phase - last_shot) * animation.length;
    }
    return -1;
}

/// The longest wait between two "ATTACK" events of a looping animation, across the loop too.
float longest_gap(const Animation& animation) {
    std::vector<float> beats;
    for (const Animation::Event& event : animation.events) {
        if (event.name == "ATTACK") beats.push_back(event.phase);
    }
    if (beats.empty()) return animation.length * 100;
    float gap = (1 - beats.back() + beats.front()) * animation.length;
    for (std::size_t i = 1; i < beats.size(); ++i)
        gap = std::max(gap, (beats[i] - beats[i - 1]) * animation.length);
    return gap;
}

using Kind = UnitKind<Needs>;

class PlantDataTest : public LawnTest {
protected:
    /// The kinds that these rules are about; the others have rules of their own.
    static std::vector<Kind> kinds() {
        std::vector<std::string> others;
        std::vector<Kind> found = kinds_in("plants/", needs, others);
        std::set<std::string_view> behaviours;
        for (const Kind& kind : found) behaviours.insert(kind.needs.behaviour);
        EXPECT_EQ(behaviours.size(), std::size(needs));
        // A template of one of these behaviours is left out only when it lacks its record or its figure.
        for (const std::string& name : others) {
            for (const auto& component : world().template_named(name).root().components()) {
                EXPECT_FALSE(std::ranges::any_of(needs, [&](const Needs& rules) {
                    return component->class_name() == rules.behaviour;
                })) << name;
            }
        }
        return found;
    }

    static const Data_卡槽& card_of(const Unit& unit) {
        return *world().template_named("卡槽_" + unit.标签).get<Data_卡槽>();
    }
    static const Animation& animation(std::string_view kind, std::string_view name) {
        const Animation* found = pattern(kind).Data_Arm->figure->find_animation(name);
        EXPECT_TRUE(found) << kind << " " << name;
        static const Animation none;
        return found ? *found : none;
    }
    static bool carries(std::string_view name, std::string_view component) {
        const auto& components = world().template_named(name).root().components();
        return std::ranges::any_of(components, [&](const auto& c) { return c->class_name() == component; });
    }
};

TEST_F(PlantDataTest, EveryFigurePlaysWhatItsBehaviourWaitsFor) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(missing_animations(kind.figure, kind.needs.states), std::vector<std::string>{});
        std::set<std::string_view> held;
        for (const auto& [slot, count] : kind.needs.displays) {
            const Figure::Slot* found = kind.figure.find_slot(slot);
            EXPECT_TRUE(found && std::ssize(found->displays) >= count) << slot;
            if (!kind.needs.keyed.contains(slot)) held.insert(slot);
        }
        for (const Animation& animation : kind.figure.animations) {
            SCOPED_TRACE(animation.name);
            const std::string_view name = animation.name;
            EXPECT_EQ(animation.loops, kind.needs.looping.contains(name));
            if (const auto ending = ending_of(kind.needs, name); !ending.empty()) {
                EXPECT_TRUE(ends_with(names_of(animation), ending));
            }
            if (!animation.events.empty()) {
                EXPECT_GE(animation.events.front().phase * animation.length, kind.needs.first_event);
            }
            EXPECT_EQ(keys_held_slots(kind.figure, animation, held), std::vector<std::string>{})
                << "the code shows these";
            if (name == "cz0" && kind.needs.behaviour != "AI_睡莲ai") {
                EXPECT_GE(seconds_between(animation, "CZ", "CZ_END"), growth_seconds);
            }
        }
    }
}

TEST_F(PlantDataTest, EveryTemplateIsAPlantOfItsCardAndEntry) {
    std::set<std::string> labels;
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const Unit& unit = kind.unit;
        const Object& root = world().template_named(kind.name).root();
        EXPECT_EQ(root.tag(), "单位");
        EXPECT_EQ(root.layer, 11);
        const BoxCollider* box = root.get<BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_LT(box->box_size().x / 2 * grown, cell);
        EXPECT_TRUE(record_comes_first(root))
            << "a behaviour that reads the hit's result would read it first";

        EXPECT_EQ(unit.判断_阵营, 1);
        if (kind.needs.rooted) {
            EXPECT_EQ(unit.移动_移动速度, 0);
        }
        if (kind.needs.holds_cell) {
            EXPECT_TRUE(unit.判断_占据格子);
        }
        EXPECT_EQ(unit.生命值_当前值, unit.生命值_上限值) << "it would start bitten";
        EXPECT_EQ(unit.生命值_临界值, 0);
        EXPECT_TRUE(labels.insert(unit.标签).second) << unit.标签;
        EXPECT_EQ(unit.攻击_初始伤害值, 0) << "the record fills it in from 攻击_伤害值";
        EXPECT_FALSE(unit.判断_轮胎) << "it would be stuck for ever in a blown-tyre state";
        EXPECT_FALSE(unit.判断_雄性 && unit.判断_雌性) << "a female is male too unless that is cleared";
        EXPECT_GT(unit.属性修正_尺寸, 0);

        const auto* entry = world().template_named("图鉴_" + unit.标签).get<Data_图鉴主属性>();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->unit, &world().template_named(kind.name));
        EXPECT_FALSE(entry->资源_文字简介.empty() || entry->资源_文字描述.empty());

        if (unit.种植判断_普通 && kind.needs.bitten) {
            EXPECT_GT(unit.判断_厚度, 0);
            EXPECT_LT(unit.判断_厚度, idle_field);
            EXPECT_TRUE(stands(unit, {地面, 低矮, 伏地})) << "a pad could not carry it";
        }
        const bool mushroom = kind.figure.find_animation("sj0") || kind.needs.behaviour == "AI_侍卫菇ai";
        EXPECT_EQ(unit.种族_蘑菇, mushroom) << "the bomb would hit it";

        if (!kind.needs.has_card) continue;
        const Data_卡槽& card = card_of(unit);
        EXPECT_EQ(card.资源_单位, &world().template_named(kind.name));
        EXPECT_GT(card.冷却_上限值, 0);
        EXPECT_TRUE(card.资源_图像);
        EXPECT_FALSE(card.资源_信息文字.empty());
        const bool classes[] = {unit.种植判断_普通, unit.种植判断_外壳, unit.种植判断_底座,
                                unit.种植判断_咖啡豆, unit.种植判断_宇宙豆};
        EXPECT_EQ(std::ranges::count(classes, true), 1);
        // The radish is free, and pays for itself.
        if (unit.标签 != "宅宅萝卜") {
            EXPECT_GT(card.资源_价格, 0);
        }
        EXPECT_EQ(unit.种植判断_普通, card.种植_普通);
        EXPECT_EQ(unit.种植判断_外壳, card.种植_外壳);
        EXPECT_EQ(unit.种植判断_底座, card.种植_底座);
        EXPECT_EQ(unit.种植判断_咖啡豆, card.种植_咖啡豆);
        EXPECT_EQ(unit.种植判断_宇宙豆, card.种植_宇宙豆);
        // A green record on an upgrade would be eaten up by the marksman.
        EXPECT_EQ(unit.绿卡, card.绿卡);
        EXPECT_FALSE(card.紫卡 && unit.种族_动物) << "it would eat a tribute and then be refused";
    }
}

TEST_F(PlantDataTest, EverySoundListAndEffectIsFilledIn) {
    const auto names_template = [](std::string_view field) {
        return field.starts_with("物体_") || field.starts_with("特效_") || field == "字幕";
    };
    for (const Kind& kind : kinds()) {
        EXPECT_EQ(empty_fields(world().template_named(kind.name).root(), names_template, kind.needs.unread),
                  std::vector<std::string>{})
            << kind.name;
    }
}

TEST_F(PlantDataTest, WhatAPlantLeavesBehindIsNoUnitAndGoesByItself) {
    for (std::string_view sight :
         {"pumpkin_shell_back", "spray_cloud",      "goo_cloud",     "thunderbolt",    "marksman_hit",
          "aim_marker",         "pomegranate_word", "healing",       "glare",          "blessing",
          "king_marker",        "favour_marker",    "cotton_marker", "orchid_marker",  "camphor_marker",
          "oil_marker",         "curse_marker",     "lane_change",   "defence_stance", "energy_gift",
          "powder_blast",       "incense_smoke"}) {
        SCOPED_TRACE(sight);
        const Object& root = world().template_named(sight).root();
        EXPECT_NE(root.tag(), "单位");
        EXPECT_FALSE(root.get<Unit>());
        EXPECT_FALSE(root.get<BoxCollider>());
    }
    constexpr std::string_view passing[] = {"spray_cloud",  "goo_cloud",    "thunderbolt",
                                            "marksman_hit", "healing",      "defence_stance",
                                            "energy_gift",  "powder_blast", "incense_smoke"};
    for (std::string_view sight : passing) spawn(&world().template_named(sight), {0, 0});
    run(5);
    for (std::string_view sight : passing) EXPECT_EQ(count(sight), 0) << sight;
}

TEST_F(PlantDataTest, ChargesOutlastTheEndsOfTheirAttacks) {
    for (const Kind& kind : kinds()) {
        if (!kind.needs.charges_after_attack) continue;
        SCOPED_TRACE(kind.name);
        for (std::string_view name : {"attack0", "attack_s0", "attack_x0", "attack_jz0"}) {
            const Animation* attack = kind.figure.find_animation(name);
            if (!attack) continue;
            // Charged again before the attack ends, it would never stand, and so never scan, duck or grow.
            EXPECT_GT(kind.unit.攻击_间隔上限, tail(*attack) + 0.2f) << name;
        }
    }
    EXPECT_GT(pattern("Obj_狙击豌豆").攻击_间隔上限, 1) << "a hit that does not kill leaves it at 1";
    const Unit& sun = pattern("Obj_燃爆向日葵");
    EXPECT_GT(sun.攻击_间隔上限,
              2 * seconds_between(animation("Obj_燃爆向日葵", "attack0"), "ATTACK", "ATTACK_END"))
        << "charged again before it stands, it would hang in its attack";
}

TEST_F(PlantDataTest, ChargesAndTimingsLetEachKindMoveOn) {
    const Unit& mouth = pattern("Obj_大嘴花");
    EXPECT_GE(mouth.攻击_间隔, mouth.攻击_间隔上限) << "it charges only while it chews";
    const Unit& gourd = pattern("Obj_窝瓜");
    EXPECT_GT(gourd.移动_移动速度, 0);
    EXPECT_GE(gourd.攻击_间隔, gourd.攻击_间隔上限 - 1);
    const Unit& mine = pattern("Obj_土豆地雷");
    EXPECT_LT(mine.攻击_间隔, mine.攻击_间隔上限) << "it would explode as it is planted";

    const Animation& jump = animation("Obj_玉米狗", "jump0");
    EXPECT_GE(seconds_between(jump, "JUMP1", "JUMP0"), fastest_wobble * 2 * row_pitch / 20)
        << "it would stop short of a row two away";
    EXPECT_GE(seconds_between(jump, "JUMP0", "JUMP_END"), fastest_wobble * first_physics_step);

    for (const auto& [kind, name] :
         {std::pair{"Obj_樱桃炸弹", "attack0"}, std::pair{"Obj_磁暴红莓", "attack0"},
          std::pair{"Obj_宇宙豆", "stand0"}}) {
        EXPECT_GT(seconds_before(animation(kind, name), "ATTACK"), fastest_wobble * first_physics_step)
            << kind;
    }
    EXPECT_TRUE(std::ranges::count(names_of(animation("Obj_贪食茄巨兽", "walk0")), "ATTACK") > 0)
        << "its bites come from its stride alone";
}

TEST_F(PlantDataTest, ReachesFitTheLawnAndTheShots) {
    const Unit& spores = pattern("Obj_小喷菇");
    EXPECT_LE(spores.攻击_范围, 0.25f + 12 * 0.75f);
    const Unit& guard = pattern("Obj_侍卫菇");
    EXPECT_GT(guard.攻击_范围, 3.5f);
    EXPECT_LE(guard.攻击_范围, 0.25f + 12 * 0.8f);
    const Unit& lotus = pattern("Obj_魔法莲蓬");
    EXPECT_LE(lotus.攻击_范围, (1 + 15 * 0.75f) / lotus.属性修正_尺寸);

    for (std::string_view aura : {"Obj_天使棉", "Obj_蝴蝶兰", "Obj_全息花圈", "Obj_豌豆田"}) {
        EXPECT_GE(pattern(aura).reach(), cell) << aura << " would not reach its neighbour";
    }
    const Unit& biter = pattern("Obj_普通僵尸");
    const Unit& knight = pattern("Obj_骑士向日葵");
    EXPECT_GE(knight.reach(), biter.reach() + knight.判断_厚度) << "it would not strike who bites it";
    EXPECT_GT(pattern("Obj_毁灭菇").reach(), 4);

    float thickest_sleeper = 0;
    for (const Kind& kind : kinds()) {
        if (kind.figure.find_animation("sj0"))
            thickest_sleeper = std::max(thickest_sleeper, kind.unit.判断_厚度);
    }
    EXPECT_LT(pattern("Obj_咖啡豆").reach() + thickest_sleeper, cell) << "it would wake the next cell";
    EXPECT_GT(pattern("Obj_南瓜罩").判断_厚度, idle_field) << "the plant inside would be bitten first";
    EXPECT_GT(biter.reach() + loaded_pad, 0.55f) << "a zombie could not bite a loaded pad";

    constexpr float thinnest_zombie = 0.3f;
    for (std::string_view kind : {"Obj_野虎草", "Obj_蒲公英"})
        EXPECT_GT(pattern(kind).reach() + thinnest_zombie, next_row_foot)
            << kind << " would miss the next rows";
    EXPECT_GT(1.5f * pattern("Obj_贪食茄巨兽").reach() + thinnest_zombie, next_row_foot);
    EXPECT_GT(pattern("Obj_土豆地雷").reach() + thinnest_zombie, 0.5f)
        << "it would never go off under a zombie";
}

TEST_F(PlantDataTest, BuffsComeBeforeTheyLapse) {
    const Unit& patron = pattern("Obj_公主向日葵");
    EXPECT_LE(patron.攻击_间隔上限, 8 - 1);
    const Unit& orchid = pattern("Obj_蝴蝶兰");
    EXPECT_LE(orchid.攻击_间隔上限, 5 - 1);
    for (std::string_view kind : {"Obj_公主向日葵", "Obj_蝴蝶兰"}) {
        const Animation& attack = animation(kind, "attack0");
        EXPECT_LT(attack.events.front().phase * attack.length / 0.8f, 1) << kind;
    }
    // Also when frost halves their pace and the wobble slows them by a fifth, within the three seconds.
    for (std::string_view kind : {"Obj_豌豆田", "Obj_全息花圈"}) {
        EXPECT_LE(longest_gap(animation(kind, "stand0")), 1.2f) << kind;
    }
    EXPECT_TRUE(raises_in_order(names_of(animation("Obj_咖啡豆", "stand0")), {"ATTACK", "DEATH"}));
}

TEST_F(PlantDataTest, TheStumpsIdleShowsTheFlameThatRelightingLeavesToIt) {
    const Figure& stump = *pattern("Obj_火炬树桩").Data_Arm->figure;
    const Animation& idle = animation("Obj_火炬树桩", "stand0");
    EXPECT_TRUE(std::ranges::any_of(idle.display_tracks, [&](const Animation::DisplayTrack& track) {
        return stump.slots.at(track.slot).name == "火焰1" && track.curve.stepped(0) >= 0;
    }));
}

TEST_F(PlantDataTest, RacesAndFlagsSayWhatEachKindIs) {
    const Unit& pad = pattern("Obj_睡莲");
    EXPECT_TRUE(pad.特性_可下水 && pad.底座_水承载 && pad.种植判断_底座);
    EXPECT_GT(pad.判断_身高, 0);
    const Data_卡槽& coffee = card_of(pattern("Obj_咖啡豆"));
    EXPECT_TRUE(coffee.种植_咖啡豆);
    EXPECT_FALSE(coffee.种植_地面单位 || coffee.种植_水中单位 || coffee.种植_空中单位 || coffee.种植_所有);
    EXPECT_TRUE(stands(pattern("Obj_火炬树桩"), {地面, 低空}));
    EXPECT_TRUE(pattern("Obj_骑士向日葵").种族_骑士);
    for (std::string_view flower : {"Obj_骑士向日葵", "Obj_公主向日葵"})
        EXPECT_TRUE(pattern(flower).种族_向日葵);
    for (std::string_view magic :
         {"Obj_魔法柠檬", "Obj_魔法闪耀根", "Obj_魔法玫瑰", "Obj_魔法莲蓬", "Obj_魔法书叶"}) {
        EXPECT_TRUE(pattern(magic).种族_魔法) << magic;
    }
    EXPECT_TRUE(pattern("Obj_高坚果").特性_跨越阻挡);
    const Unit& fern = pattern("Obj_大盾蕨");
    EXPECT_TRUE(fern.has_armour());
    EXPECT_GT(fern.防具_上限值, 0);
    const Unit& radish = pattern("Obj_宅宅萝卜");
    EXPECT_TRUE(radish.特性_不能被铲掉);
    EXPECT_LE(radish.判断_体型, 1);
    // It pays 100 for its cell: only the wait can keep it from paying for itself over and over.
    EXPECT_GE(card_of(radish).冷却_上限值, 20);

    for (std::string_view raptor : {"Obj_迅猛萝幼苗", "Obj_迅猛萝猎手"})
        EXPECT_TRUE(pattern(raptor).种族_迅猛萝);
    for (std::string_view blaze : {"Obj_燃爆豌豆", "Obj_燃爆机关豌豆", "Obj_燃爆向日葵", "Obj_燃爆椰子树"})
        EXPECT_TRUE(pattern(blaze).种族_燃爆) << blaze;
    for (std::string_view melee :
         {"Obj_迅猛萝幼苗", "Obj_迅猛萝猎手", "Obj_大嘴花", "Obj_山竹花", "Obj_野虎草", "Obj_蛇草",
          "Obj_胡萝卜角龙", "Obj_玉米狗", "Obj_窝瓜", "Obj_贪食茄巨兽"})
        EXPECT_TRUE(pattern(melee).判断_近战) << melee;
    EXPECT_EQ(pattern("Obj_燃爆椰子树").标签, "燃爆椰子树");
    EXPECT_EQ(pattern("Obj_胡萝卜角龙").标签, "胡萝卜角龙");
    EXPECT_FALSE(pattern("Obj_胡萝卜角龙").特性_免疫碾压秒杀) << "only its stance may make it so";
    EXPECT_EQ(pattern("Obj_玉米狗").判断_碰撞类型, 地面);
    EXPECT_GE(pattern("Obj_毒蝎草").属性修正_尺寸, 1);

    const Unit& den = pattern("Obj_玉米狗窝");
    EXPECT_TRUE(den.判断_占据格子 && den.种植判断_普通) << "it holds the dog's home cell";
    EXPECT_TRUE(den.特性_非实体单位) << "the reloaded dog makes a new one";
    EXPECT_EQ(pattern("Obj_贪食茄贡品").状态机_状态, "stand");

    const Unit& bean = pattern("Obj_宇宙豆");
    const Data_卡槽& bean_card = card_of(bean);
    EXPECT_EQ(bean.宇宙能量_上限值, 0);
    EXPECT_TRUE(bean.种植判断_宇宙豆 && bean_card.种植_宇宙豆);
    EXPECT_FALSE(bean_card.种植_地面单位 || bean_card.种植_水中单位 || bean_card.种植_空中单位 ||
                 bean_card.种植_所有);
    for (std::string_view holder :
         {"Obj_宇宙花", "Obj_宇宙葫芦", "Obj_宇宙坚果", "Obj_宇宙苹果", "Obj_宇宙西瓜"})
        EXPECT_GT(pattern(holder).宇宙能量_上限值, 0) << holder;
    EXPECT_EQ(pattern("Obj_宇宙葫芦").宇宙能量_上限值 % 4, 0) << "its gauge has four quarters";
    for (std::string_view giant : {"Obj_普通巨尸", "Obj_橄榄球巨尸", "Obj_深海巨尸"})
        EXPECT_GE(pattern(giant).攻击_伤害值, 1000) << giant << " would not raise the cosmic nut's shield";

    EXPECT_TRUE(carries("cripple_marker", "TX_伤残Buff"));
    EXPECT_TRUE(carries("Tx_特效_毒蝎草Buff", "TX_毒蝎草Buff"));
    EXPECT_TRUE(carries("magnet_field", "TX_磁暴红莓电磁"));
    for (std::string_view shot : {"star_pip", "comet"}) {
        const auto* record = world().template_named(shot).get<ShotRecord>();
        ASSERT_TRUE(record) << shot;
        EXPECT_LT(std::abs(record->判断_高度), 0.5f) << shot << " is raised on top of 1.2";
    }
}

}  // namespace
}  // namespace hedgerow

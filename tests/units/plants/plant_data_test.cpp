#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "battlefield/cards_and_grid.h"
#include "frontend/catalogue.h"
#include "platform/animation/armature.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/world.h"
#include "support/game_test.h"
#include "support/template_checks.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

/// What the rules of one plant's behaviour take for granted of its template and its figure.
struct Needs {
    std::string_view behaviour;
    /// The animations of the states that it may enter.
    std::string_view states = "stand0 attack0";
    /// Animations besides the idle ones that play on and on.
    std::set<std::string_view> looping = {};
    /// Slots and the displays that the code shows on them.
    std::map<std::string_view, int> displays = {};
    /// Slots whose display the code sets without holding them, so that no animation may key them.
    std::set<std::string_view> still_slots = {};
    /// Its charge must outlast what is left of the attack after the attack has emptied it.
    bool charges_after_attack = true;
};

constexpr std::string_view mushroom_states = "stand0 attack0 sj0 xl0";

const Needs needs[] = {
    {.behaviour = "AI_豌豆射手ai"},
    {.behaviour = "AI_豌豆教父ai", .states = "stand0 attack0 spell0"},
    {.behaviour = "AI_裂荚豌豆ai"},
    {.behaviour = "AI_机枪豌豆ai", .charges_after_attack = false},
    {.behaviour = "AI_魔法柠檬ai"},
    {.behaviour = "AI_魔法闪耀根ai"},
    {.behaviour = "AI_魔法玫瑰ai"},
    {.behaviour = "AI_魔法莲蓬ai",
     .states = "stand0 attack_redy0 attack0",
     .looping = {"attack_redy0", "attack0"},
     .charges_after_attack = false},
    {.behaviour = "AI_火龙果炮ai"},
    {.behaviour = "AI_竹笋炮ai"},
    {.behaviour = "AI_嘈杂石榴ai"},
    {.behaviour = "AI_复制松果ai", .states = "stand0 attack0 redy0"},
    {.behaviour = "AI_狙击豌豆ai",
     .states = "stand0 redy0 redy_s0 redy_x0 attack0 attack_s0 attack_x0",
     .looping = {"redy0", "redy_s0", "redy_x0"}},
    {.behaviour = "AI_豌豆田ai", .states = "stand0", .charges_after_attack = false},
    {.behaviour = "AI_火炬树桩ai",
     .states = "stand0",
     .displays = {{"火焰1", 1}},
     .charges_after_attack = false},
    {.behaviour = "AI_咖啡豆ai", .states = "stand0", .charges_after_attack = false},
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
    {.behaviour = "AI_公主向日葵ai"},
    {.behaviour = "AI_骑士向日葵ai", .displays = {{"身体", 3}, {"头盔", 3}}, .still_slots = {"身体", "头盔"}},
    {.behaviour = "AI_天使棉ai"},
    {.behaviour = "AI_蝴蝶兰ai"},
    {.behaviour = "AI_毒樟木ai"},
    {.behaviour = "AI_油糊地衣ai"},
    {.behaviour = "AI_全息花圈ai", .states = "stand0", .charges_after_attack = false},
    {.behaviour = "AI_魔法书叶ai", .states = "stand0", .charges_after_attack = false},
    {.behaviour = "AI_坚果墙ai",
     .states = "stand0",
     .displays = {{"身体1", 3}, {"嘴", 2}, {"左眼", 3}, {"左眼珠", 1}},
     .still_slots = {"身体1", "嘴"},
     .charges_after_attack = false},
    {.behaviour = "AI_高坚果ai",
     .states = "stand0",
     .displays = {{"身体1", 3}, {"嘴", 2}, {"眼睛", 3}},
     .still_slots = {"身体1", "嘴"},
     .charges_after_attack = false},
    {.behaviour = "AI_恶魔坚果墙ai",
     .states = "stand0",
     .displays = {{"身体1", 3}},
     .still_slots = {"身体1"},
     .charges_after_attack = false},
    {.behaviour = "AI_大盾蕨ai",
     .states = "stand0",
     .displays = {{"盾牌", 3}},
     .still_slots = {"盾牌"},
     .charges_after_attack = false},
    {.behaviour = "AI_南瓜罩ai",
     .states = "stand0",
     .displays = {{"身体", 3}, {"内部", 3}},
     .still_slots = {"身体", "内部"},
     .charges_after_attack = false},
    {.behaviour = "AI_大蒜ai",
     .states = "stand0",
     .displays = {{"身体", 3}, {"嘴", 3}},
     .still_slots = {"身体", "嘴"},
     .charges_after_attack = false},
    {.behaviour = "AI_沉默苹果ai", .states = "stand0", .charges_after_attack = false},
    {.behaviour = "AI_宅宅萝卜ai",
     .states = "stand0",
     .displays = {{"身体", 2}, {"右眼", 2}, {"左眼", 2}, {"嘴", 2}},
     .still_slots = {"身体", "右眼", "左眼", "嘴"},
     .charges_after_attack = false},
    {.behaviour = "AI_睡莲ai", .states = "stand0 cz0 cz_fz0", .looping = {"cz0", "cz_fz0"}},
};

/// The events with which an animation that plays once must end, in this order.
const std::map<std::string_view, std::vector<std::string_view>> endings{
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

const std::set<std::string_view> idle{"stand0", "sj0", "stand_st0"};
const std::set<std::string_view> shots{"ATTACK", "ATTACK_H", "ATTACK_JZ"};

/// The rows are numbered only after the first physics step, and a guard and a thunder cap re-aim only before
/// their first event.
constexpr float first_event_seconds = 0.15f;
/// Growth needs this long, and does not hurry for speed.
constexpr float growth_seconds = 0.4f;
constexpr float cell = 2.5f;
/// The thickness of plain plants lies strictly between 0 and the idle pea field's.
constexpr float idle_field = 0.25f;
constexpr float loaded_pad = -0.5f;
/// The size of a mushroom that has grown twice.
constexpr float grown = 1.69f;

/// Seconds from the first event so named to the first of `to` after it.
float seconds_between(const Animation& animation, std::string_view from, std::string_view to) {
    float since = -1;
    for (const Animation::Event& event : animation.events) {
        if (event.name == from && since < 0) since = event.phase;
        if (event.name == to && since >= 0) return (event.phase - since) * animation.length;
    }
    return -1;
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
        return found;
    }

    static const Unit& pattern(std::string_view name) { return *world().template_named(name).get<Unit>(); }
    static const Data_卡槽& card_of(const Unit& unit) {
        return *world().template_named("卡槽_" + unit.标签).get<Data_卡槽>();
    }
    static const Animation& animation(std::string_view kind, std::string_view name) {
        const Animation* found = pattern(kind).Data_Arm->figure->find_animation(name);
        EXPECT_TRUE(found) << kind << " " << name;
        static const Animation none;
        return found ? *found : none;
    }
};

TEST_F(PlantDataTest, EveryFigurePlaysWhatItsBehaviourWaitsFor) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        std::istringstream entered{std::string(kind.needs.states)};
        for (std::string state; entered >> state;) EXPECT_TRUE(kind.figure.find_animation(state)) << state;
        for (const auto& [slot, count] : kind.needs.displays) {
            const Figure::Slot* found = kind.figure.find_slot(slot);
            EXPECT_TRUE(found && static_cast<int>(found->displays.size()) >= count) << slot;
        }
        for (const Animation& animation : kind.figure.animations) {
            SCOPED_TRACE(animation.name);
            const std::string_view name = animation.name;
            const std::vector<std::string_view> events = names_of(animation);
            // A looping growth would pass the last stage; a looping attack would never return to stand.
            EXPECT_EQ(animation.loops, idle.contains(name) || kind.needs.looping.contains(name));
            if (const auto ending = endings.find(name); ending != endings.end() && !animation.loops) {
                EXPECT_TRUE(raises_in_order(events, ending->second));
                EXPECT_FALSE(events.empty() || events.back() != ending->second.back());
            }
            if (!animation.events.empty()) {
                EXPECT_GE(animation.events.front().phase * animation.length, first_event_seconds);
            }
            for (const Animation::DisplayTrack& track : animation.display_tracks) {
                const std::string& slot = kind.figure.slots.at(track.slot).name;
                EXPECT_FALSE(kind.needs.still_slots.contains(slot)) << slot;
            }
            if (name == "cz0" && kind.needs.behaviour != "AI_睡莲ai") {
                EXPECT_GE(seconds_between(animation, "CZ", "CZ_END"), growth_seconds);
            }
        }
    }
}

TEST_F(PlantDataTest, EveryTemplateIsAPlantOfItsCard) {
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
        EXPECT_TRUE(record_comes_first(root)) << "walls and baits read the record's result of a hit";

        EXPECT_EQ(unit.判断_阵营, 1);
        EXPECT_EQ(unit.移动_移动速度, 0);
        EXPECT_TRUE(unit.判断_占据格子);
        EXPECT_EQ(unit.生命值_当前值, unit.生命值_上限值) << "it would start bitten";
        EXPECT_EQ(unit.生命值_临界值, 0);
        EXPECT_TRUE(labels.insert(unit.标签).second) << unit.标签;

        const Data_卡槽& card = card_of(unit);
        EXPECT_EQ(card.资源_单位, &world().template_named(kind.name));
        EXPECT_GT(card.冷却_上限值, 0);
        EXPECT_TRUE(card.资源_图像);
        EXPECT_FALSE(card.资源_信息文字.empty());
        const auto* entry = world().template_named("图鉴_" + unit.标签).get<Data_图鉴主属性>();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->unit, &world().template_named(kind.name));
        EXPECT_FALSE(entry->资源_文字简介.empty() || entry->资源_文字描述.empty());
        // The radish is free, and pays for itself.
        if (unit.标签 != "宅宅萝卜") {
            EXPECT_GT(card.资源_价格, 0);
        }
        const bool classes[] = {unit.种植判断_普通, unit.种植判断_外壳, unit.种植判断_底座,
                                unit.种植判断_咖啡豆, unit.种植判断_宇宙豆};
        EXPECT_EQ(std::ranges::count(classes, true), 1);
        EXPECT_EQ(unit.种植判断_普通, card.种植_普通);
        EXPECT_EQ(unit.种植判断_外壳, card.种植_外壳);
        EXPECT_EQ(unit.种植判断_底座, card.种植_底座);
        EXPECT_EQ(unit.种植判断_咖啡豆, card.种植_咖啡豆);
        // A green record on an upgrade would be eaten up by the marksman.
        EXPECT_EQ(unit.绿卡, card.绿卡);

        if (unit.种植判断_普通) {
            EXPECT_GT(unit.判断_厚度, 0);
            EXPECT_LT(unit.判断_厚度, idle_field);
            EXPECT_TRUE(stands(unit, {地面, 低矮, 伏地})) << "a pad could not carry it";
        }
        const bool mushroom = kind.figure.find_animation("sj0") || kind.needs.behaviour == "AI_侍卫菇ai";
        EXPECT_EQ(unit.种族_蘑菇, mushroom) << "the bomb would hit it";
    }
}

TEST_F(PlantDataTest, EverySoundListAndEffectIsFilledIn) {
    for (const Kind& kind : kinds()) {
        for_each_behaviour_field(world().template_named(kind.name).root(), [&](const Field& field) {
            const std::string_view name = field.name();
            const Value value = field.show();
            if (name.starts_with("音效_")) {
                const auto* clips = std::get_if<std::vector<Value>>(&value.held);
                EXPECT_TRUE(clips && !clips->empty()) << kind.name << " " << name;
            }
            if (name.starts_with("物体_") || name.starts_with("特效_") || name == "字幕") {
                EXPECT_TRUE(std::get_if<std::string>(&value.held)) << kind.name << " " << name;
            }
        });
    }
}

TEST_F(PlantDataTest, WhatAPlantLeavesBehindIsNoUnitAndGoesByItself) {
    for (std::string_view sight :
         {"pumpkin_shell_back", "spray_cloud", "goo_cloud", "thunderbolt", "marksman_hit", "aim_marker",
          "pomegranate_word", "healing", "glare", "blessing", "king_marker", "favour_marker", "cotton_marker",
          "orchid_marker", "camphor_marker", "oil_marker", "curse_marker", "lane_change"}) {
        SCOPED_TRACE(sight);
        const Object& root = world().template_named(sight).root();
        EXPECT_NE(root.tag(), "单位");
        EXPECT_FALSE(root.get<Unit>());
        EXPECT_FALSE(root.get<BoxCollider>());
    }
    for (std::string_view sight : {"spray_cloud", "goo_cloud", "thunderbolt", "marksman_hit", "healing"}) {
        spawn(&world().template_named(sight), {0, 0});
    }
    run(5);
    for (std::string_view sight : {"spray_cloud", "goo_cloud", "thunderbolt", "marksman_hit", "healing"}) {
        EXPECT_EQ(count(sight), 0) << sight;
    }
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

TEST_F(PlantDataTest, FlagsSayWhatEachKindIs) {
    const Unit& pad = pattern("Obj_睡莲");
    EXPECT_TRUE(pad.特性_可下水 && pad.底座_水承载 && pad.种植判断_底座);
    EXPECT_GT(pad.判断_身高, 0);
    const Data_卡槽& bean = card_of(pattern("Obj_咖啡豆"));
    EXPECT_TRUE(bean.种植_咖啡豆);
    EXPECT_FALSE(bean.种植_地面单位 || bean.种植_水中单位 || bean.种植_空中单位 || bean.种植_所有);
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
}

}  // namespace
}  // namespace hedgerow

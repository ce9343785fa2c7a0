/*
 * Holds the game's templates against what the code that drives them takes for granted, so that bad
 * data fails here and not as a unit stuck in play. The table of needs is keyed by behaviour class;
 * kinds() walks the object library, pairs each matching plant template with its row and hands the
 * pairs to two sweeping tests, one on animations and one on records, cards and catalogue entries.
 * The later tests look up single templates by name and check flags, timings and reaches. Apart
 * from one test that spawns effects, the templates are read without being placed on the lawn.
 */
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "battlefield/cards_and_grid.h"
#include "frontend/catalogue.h"
#include "platform/animation/armature.h"
#include "platform/scene/world.h"
#include "projectiles/shot_record.h"
#include "support/game_test.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

/// What the behaviours of the beasts, the cosmic, blaze and one-shot plants, the lobbers and the giant take
/// for granted of their templates and figures.
struct Needs {
    // The class name as a component reports it; kinds() uses it to find a template's row, so a
    // renamed class needs its row renamed too.
    std::string_view behaviour;
    /// The animations of the states that it may enter.
    std::string_view states = "stand0 attack0";
    /// The states whose animations play on and on; every figure's portrait is its stand0.
    std::set<std::string_view> looping = {"stand0"};
    /// Slots that the code shows and hides, with the displays that it needs on each; no animation may key
    /// them.
    std::map<std::string_view, int> displays = {};
    /// The events with which an animation ends, in this order; "attack0" ends on "ATTACK", "ATTACK_END"
    /// unless this says otherwise.
    std::map<std::string_view, std::vector<std::string_view>> endings = {};
    // False for a unit that comes from another unit and not from a card, like the den and the
    // giant; its catalogue entry is still required.
    bool has_card = true;
};

const std::map<std::string_view, int> snake_heads{{"左眼1", 1},  {"右眼1", 1},  {"头部1", 1},  {"舌头1", 1},
                                                  {"身体1", 1},  {"左眼11", 1}, {"右眼11", 1}, {"头部11", 1},
                                                  {"舌头11", 1}, {"身体11", 1}};
// The blow comes first and the removal second, so the plant exists for a while after it has gone
// off.
const std::vector<std::string_view> blaze_death{"DEATH_ATTACK", "DEATH"};

// A row that leaves a member out takes its default: states stand0 and attack0, stand0 looping,
// ATTACK then ATTACK_END. Setting looping replaces the set, so stand0 must be named again if it
// still loops. Each row must match at least one plant template, or kinds() reports a wrong count.
const Needs needs[] = {
    {.behaviour = "AI_迅猛萝幼苗ai"},
    {.behaviour = "AI_迅猛萝猎手ai"},
    {.behaviour = "AI_大嘴花ai",
     .states = "stand0 attack0 jj0 jj_end0",
     .looping = {"stand0", "jj0"},
     .endings = {{"attack0", {"ATTACK", "ATTACK_TS", "ATTACK_END"}}, {"jj_end0", {"JJ_END"}}}},
    {.behaviour = "AI_山竹花ai",
     .states = "stand0 qd0 stand_mz0 attack0 sq0",
     .looping = {"stand0", "stand_mz0"},
     .endings = {{"qd0", {"QD"}}, {"sq0", {"SQ"}}}},
    {.behaviour = "AI_野虎草ai"},
    {.behaviour = "AI_蛇草ai",
     .states = "stand0 attack0 spell0",
     .displays = snake_heads,
     .endings = {{"spell0", {"SPELL_END"}}}},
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
    {.behaviour = "AI_玉米狗窝ai", .states = "stand0", .has_card = false},
    // The shovel cannot lift it: it gives three beats and leaves.
    {.behaviour = "AI_宇宙豆ai",
     .states = "stand0",
     .looping = {},
     .endings = {{"stand0", {"ATTACK", "DEATH"}}}},
    {.behaviour = "AI_宇宙花ai", .displays = {{"外光芒1", 1}}},
    {.behaviour = "AI_宇宙葫芦ai",
     .displays = {{"能量1", 1}, {"能量2", 1}, {"能量3", 1}, {"能量4", 1}},
     .endings = {{"attack0", {"ATTACK_END"}}}},
    {.behaviour = "AI_宇宙坚果ai",
     .states = "stand0",
     .displays = {{"护盾", 1}, {"身体", 3}, {"灯1", 2}, {"灯3", 2}, {"灯2", 2}}},
    {.behaviour = "AI_宇宙苹果ai",
     .states = "stand0 attack0 attack_spell0",
     .displays = {{"指示灯1", 2}, {"指示灯2", 2}, {"指示灯", 2}},
     .endings = {{"attack_spell0", {"ATTACK_SPELL", "ATTACK_SPELL_END"}}}},
    {.behaviour = "AI_宇宙西瓜ai",
     .states = "stand0 attack0 stand_tz0 tz0",
     .looping = {"stand0", "stand_tz0"},
     .displays = {{"灯1", 2}, {"灯11", 2}, {"灯", 2}},
     .endings = {{"tz0", {"TZ_END"}}}},
    {.behaviour = "AI_西瓜投手ai"},
    {.behaviour = "AI_榴莲投手ai"},
    {.behaviour = "AI_燃爆豌豆ai", .states = "stand0 attack0 death0", .endings = {{"death0", blaze_death}}},
    {.behaviour = "AI_燃爆机关豌豆ai",
     .states = "stand0 attack0 attack_cw0 death0",
     .endings = {{"attack_cw0", {"ATTACK_CW_END"}}, {"death0", blaze_death}}},
    {.behaviour = "AI_燃爆向日葵ai",
     .states = "stand0 stand_bz0 attack0 death0",
     .looping = {"stand0", "stand_bz0"},
     .endings = {{"death0", blaze_death}}},
    {.behaviour = "AI_燃爆椰子树ai",
     .states = "stand0 death0",
     .displays = {{"椰子1", 1}, {"椰子2", 1}, {"椰子3", 1}, {"身体", 3}},
     .endings = {{"death0", blaze_death}}},
    {.behaviour = "AI_樱桃炸弹ai", .states = "attack0 death0", .endings = {{"death0", {"DEATH"}}}},
    {.behaviour = "AI_土豆地雷ai",
     .states = "stand0 tz0 stand_tz0 attack0",
     .looping = {"stand0", "stand_tz0"},
     .endings = {{"tz0", {"TZ"}}, {"attack0", {"DEATH"}}}},
    {.behaviour = "AI_窝瓜ai", .endings = {{"attack0", {"ZB", "WALK1", "WALK0", "ATTACK", "DEATH"}}}},
    {.behaviour = "AI_黑洞瓜ai", .states = "attack0 attack_cx0", .looping = {"stand0", "attack_cx0"}},
    {.behaviour = "AI_磁暴红莓ai", .states = "attack0 death0", .endings = {{"death0", {"DEATH"}}}},
    {.behaviour = "AI_贪食茄贡品ai", .states = "stand0"},
    {.behaviour = "AI_贪食茄巨兽ai",
     .states = "redy0 stand0 walk0 death0",
     .looping = {"stand0", "walk0"},
     .endings = {{"redy0", {"REDY", "REDY_END"}}, {"death0", {"DEATH"}}},
     .has_card = false},
};

/// The rows are numbered only after the first physics step: a bomb that went off before would miss its own.
constexpr float first_physics_step = 1.0f / 60;
/// The fastest that a plant's wobble plays its animations.
constexpr float fastest_wobble = 1.2f;
// Distance between neighbouring rows in world units; with the foot half a unit lower, the next row
// lies 2.5 + 0.5 = 3 away.
constexpr float row_pitch = 2.5f;
/// How far a zombie's foot stands below a plant's of the next row.
constexpr float next_row_foot = row_pitch + 0.5f;

std::vector<std::string_view> names_of(const Animation& animation) {
    std::vector<std::string_view> names;
    for (const Animation::Event& event : animation.events) names.push_back(event.name);
    return names;
}

/// The animation's seconds from the first `from` to the first `to` after it; -1 if there is none.
float time_between(const Animation& animation, std::string_view from, std::string_view to) {
    const auto& events = animation.events;
    const auto start = std::ranges::find(events, from, &Animation::Event::name);
    // Searching from start passes over a closing event that comes before the opening one. If the
    // opening event is missing, start is already the end and nothing is found. A phase is a
    // fraction of the length: 0.25 to 0.75 of a 2-second animation gives 1 second.
    const auto end =
        std::find_if(start, events.end(), [&](const Animation::Event& e) { return e.name == to; });
    return end == events.end() ? -1 : (end->phase - start->phase) * animation.length;
}

/// The animation's seconds before its first `name`; -1 if there is none.
float first_time(const Animation& animation, std::string_view name) {
    const auto found = std::ranges::find(animation.events, name, &Animation::Event::name);
    return found == animation.events.end() ? -1 : found->phase * animation.length;
}

/// One template as the rules see it.
struct Kind {
    std::string name;
    // The references point into the world's templates and the needs table and own nothing, so a
    // Kind must not outlive the test's world.
    const Unit& unit;
    const Needs& needs;
    const Figure& figure;
};

class LatePlantDataTest : public LawnTest {
protected:
    static std::vector<Kind> kinds() {
        std::vector<Kind> found;
        std::set<std::string_view> seen;
        for (const auto& [name, definition] : game_library().definitions()) {
            if (!name.starts_with("Obj_") || !definition.file.starts_with("plants/")) continue;
            const Object& root = world().template_named(name).root();
            const Needs* rules = nullptr;
            for (const auto& component : root.components()) {
                for (const Needs& candidate : needs) {
                    // If two components had a row, the later one would win. A template with none
                    // is skipped below without a failure, since the table does not claim every
                    // plant.
                    if (component->class_name() == candidate.behaviour) rules = &candidate;
                }
            }
            if (!rules) continue;
            const Unit* unit = root.get<Unit>();
            EXPECT_TRUE(unit && unit->Data_Arm && unit->Data_Arm->figure) << name;
            if (!unit || !unit->Data_Arm || !unit->Data_Arm->figure) continue;
            found.push_back({name, *unit, *rules, *unit->Data_Arm->figure});
            seen.insert(rules->behaviour);
        }
        // Several templates may share a behaviour and count once. A smaller number means that a
        // row found no template, and its rules would otherwise go unchecked unnoticed.
        EXPECT_EQ(seen.size(), std::size(needs));
        return found;
    }

    static const Unit& pattern(std::string_view name) { return *world().template_named(name).get<Unit>(); }
    static const Animation& animation(std::string_view kind, std::string_view name) {
        const Animation* found = pattern(kind).Data_Arm->figure->find_animation(name);
        EXPECT_TRUE(found) << kind << " " << name;
        // Stands in for a missing animation so that the caller need not check for null: it has no
        // events, so the time functions return -1.
        static const Animation none;
        return found ? *found : none;
    }
    static bool carries(std::string_view name, std::string_view component) {
        const auto& components = world().template_named(name).root().components();
        return std::ranges::any_of(components, [&](const auto& c) { return c->class_name() == component; });
    }
};

TEST_F(LatePlantDataTest, EveryFigurePlaysWhatItsBehaviourWaitsFor) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        std::istringstream entered{std::string(kind.needs.states)};
        for (std::string state; entered >> state;) EXPECT_TRUE(kind.figure.find_animation(state)) << state;
        for (const auto& [slot, count] : kind.needs.displays) {
            const Figure::Slot* found = kind.figure.find_slot(slot);
            EXPECT_TRUE(found && std::ssize(found->displays) >= count) << slot;
        }
        for (const Animation& animation : kind.figure.animations) {
            SCOPED_TRACE(animation.name);
            const std::string_view name = animation.name;
            const std::vector<std::string_view> events = names_of(animation);
            // Played once, it would hold its last pose for ever; looping, it would never move on.
            EXPECT_EQ(animation.loops, kind.needs.looping.contains(name));
            // A row's own ending goes first, then the default for attack0; other animations are
            // left without a demand. The cosmic gourd's attack0 thus needs ATTACK_END alone, while
            // the cosmic flower's needs ATTACK before it.
            std::vector<std::string_view> ending;
            if (const auto own = kind.needs.endings.find(name); own != kind.needs.endings.end()) {
                ending = own->second;
            } else if (name == "attack0") {
                ending = {"ATTACK", "ATTACK_END"};
            }
            if (!ending.empty()) {
                auto next = events.begin();
                for (std::string_view wanted : ending) {
                    // Searching on from the last match demands the order but lets other events lie
                    // between: ATTACK, STEP, ATTACK_END would pass. After a miss next stays at the
                    // end, so the rest are reported as well.
                    next = std::find(next, events.end(), wanted);
                    EXPECT_NE(next, events.end()) << wanted;
                }
                // Nothing may follow the closing event. The empty test comes first because back()
                // on an empty vector is undefined.
                EXPECT_FALSE(events.empty() || events.back() != ending.back());
            }
            // A keyed track would overwrite the display that the behaviour has set, for example a
            // lamp, when the animation plays.
            for (const Animation::DisplayTrack& track : animation.display_tracks) {
                const std::string& slot = kind.figure.slots.at(track.slot).name;
                EXPECT_FALSE(kind.needs.displays.contains(slot)) << slot << " is the code's to show";
            }
        }
    }
}

TEST_F(LatePlantDataTest, EveryTemplateIsAUnitWithItsCardAndEntry) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const Unit& unit = kind.unit;
        const auto& components = world().template_named(kind.name).root().components();
        // Gives the index of the first match, or the size if there is none, so a template without
        // a Unit fails the comparison below as well.
        const auto first = [&](auto is) { return std::ranges::find_if(components, is) - components.begin(); };
        EXPECT_LT(first([](const auto& c) { return dynamic_cast<const Unit*>(c.get()) != nullptr; }),
                  first([](const auto& c) { return dynamic_cast<const UnitBehaviour*>(c.get()) != nullptr; }))
            << "a behaviour that reads the hit's result would read it before the record has taken it";
        EXPECT_EQ(unit.判断_阵营, 1);
        EXPECT_EQ(unit.生命值_当前值, unit.生命值_上限值);
        EXPECT_EQ(unit.攻击_初始伤害值, 0) << "the record fills it in from 攻击_伤害值";
        EXPECT_FALSE(unit.判断_轮胎) << "it would be stuck for ever in a blown-tyre state";
        EXPECT_FALSE(unit.判断_雄性 && unit.判断_雌性) << "a female is male too unless that is cleared";
        EXPECT_GT(unit.属性修正_尺寸, 0);
        for (const auto& component : components) {
            if (!dynamic_cast<const UnitBehaviour*>(component.get())) continue;
            FieldList fields;
            component->list_fields(fields);
            // The prefix of the name tells what a field must hold: 音效_ a list of clips with at
            // least one entry, 物体_ and 特效_ a string. A field that shows something else fails.
            for (const Field& field : fields.all()) {
                const std::string_view name = field.name();
                const Value value = field.show();
                // The flower carries a shot and a sound that it never uses.
                if (kind.needs.behaviour == "AI_宇宙花ai" && (name == "物体_子弹" || name == "音效_生产"))
                    continue;
                if (name.starts_with("音效_")) {
                    const auto* clips = std::get_if<std::vector<Value>>(&value.held);
                    EXPECT_TRUE(clips && !clips->empty()) << name;
                }
                if (name.starts_with("物体_") || name.starts_with("特效_")) {
                    EXPECT_TRUE(std::get_if<std::string>(&value.held)) << name;
                }
            }
        }
        // The catalogue entry and the card are found through the unit's label and not its template
        // name, so a wrong 标签 fails here.
        const auto* entry = world().template_named("图鉴_" + unit.标签).get<Data_图鉴主属性>();
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->资源_文字简介.empty() || entry->资源_文字描述.empty());
        if (!kind.needs.has_card) continue;
        const Data_卡槽& card = *world().template_named("卡槽_" + unit.标签).get<Data_卡槽>();
        EXPECT_EQ(card.资源_单位, &world().template_named(kind.name));
        EXPECT_GT(card.资源_价格, 0);
        EXPECT_GT(card.冷却_上限值, 0);
        EXPECT_TRUE(card.资源_图像);
        EXPECT_FALSE(card.资源_信息文字.empty());
        // The rule is stored both on the unit and on the card, and the two copies must agree.
        EXPECT_EQ(unit.种植判断_普通, card.种植_普通);
        EXPECT_EQ(unit.种植判断_宇宙豆, card.种植_宇宙豆);
        EXPECT_FALSE(card.紫卡 && unit.种族_动物) << "it would eat a tribute and then be refused";
    }
}

TEST_F(LatePlantDataTest, RacesAndFlagsSayWhatEachKindIs) {
    for (std::string_view radish : {"Obj_迅猛萝幼苗", "Obj_迅猛萝猎手"})
        EXPECT_TRUE(pattern(radish).种族_迅猛萝);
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
    const Data_卡槽& bean_card = *world().template_named("卡槽_宇宙豆").get<Data_卡槽>();
    // The bean needs a holder under it and is none itself: a capacity of 0 leaves it no room for
    // energy.
    EXPECT_EQ(bean.宇宙能量_上限值, 0);
    EXPECT_TRUE(bean.种植判断_宇宙豆 && bean_card.种植_宇宙豆);
    // These flags would allow planting on other grounds, so 种植_宇宙豆 has to be the one that decides.
    EXPECT_FALSE(bean_card.种植_地面单位 || bean_card.种植_水中单位 || bean_card.种植_空中单位 ||
                 bean_card.种植_所有);
    for (std::string_view holder :
         {"Obj_宇宙花", "Obj_宇宙葫芦", "Obj_宇宙坚果", "Obj_宇宙苹果", "Obj_宇宙西瓜"})
        EXPECT_GT(pattern(holder).宇宙能量_上限值, 0) << holder;
    // With 8, each quarter stands for 2; 6 would give 1.5 and the quarters would not match whole
    // units.
    EXPECT_EQ(pattern("Obj_宇宙葫芦").宇宙能量_上限值 % 4, 0) << "its gauge has four quarters";
    // 1000 is a blow that raises the shield, while 999 is not: the nut's own test loses health to
    // the one and none to the other.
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

TEST_F(LatePlantDataTest, ChargesAndTimingsLetEachKindMoveOn) {
    const Unit& mouth = pattern("Obj_大嘴花");
    EXPECT_GE(mouth.攻击_间隔, mouth.攻击_间隔上限) << "it charges only while it chews";
    const Unit& gourd = pattern("Obj_窝瓜");
    // The leap is made at this speed, so 0 would leave the gourd where it stands. The charge below
    // may start at most one second short of full.
    EXPECT_GT(gourd.移动_移动速度, 0);
    EXPECT_GE(gourd.攻击_间隔, gourd.攻击_间隔上限 - 1);
    const Unit& mine = pattern("Obj_土豆地雷");
    EXPECT_LT(mine.攻击_间隔, mine.攻击_间隔上限) << "it would explode as it is planted";

    const Unit& sun = pattern("Obj_燃爆向日葵");
    EXPECT_GT(sun.攻击_间隔上限,
              2 * time_between(animation("Obj_燃爆向日葵", "attack0"), "ATTACK", "ATTACK_END"))
        << "charged again before it stands, it would hang in its attack";

    const Animation& jump = animation("Obj_玉米狗", "jump0");
    // Two rows are 2 x 2.5 = 5 units, which take 0.25 seconds at a speed of 20. A wobble of 1.2
    // shortens the jump, so the animation needs 1.2 x 0.25 = 0.3 seconds between the events.
    EXPECT_GE(time_between(jump, "JUMP1", "JUMP0"), fastest_wobble * 2 * row_pitch / 20)
        << "it would stop short of a row two away";
    // 1.2 x 1/60 = 0.02 seconds of animation: even at the fastest wobble a whole physics step fits
    // between the two events.
    EXPECT_GE(time_between(jump, "JUMP0", "JUMP_END"), fastest_wobble * first_physics_step);

    for (const auto& [kind, name] :
         {std::pair{"Obj_樱桃炸弹", "attack0"}, std::pair{"Obj_磁暴红莓", "attack0"},
          std::pair{"Obj_宇宙豆", "stand0"}}) {
        // The same 0.02 seconds: an ATTACK at the very start would come before the rows are
        // numbered. A missing event gives -1 and fails too.
        EXPECT_GT(first_time(animation(kind, name), "ATTACK"), fastest_wobble * first_physics_step) << kind;
    }
    EXPECT_TRUE(std::ranges::count(names_of(animation("Obj_贪食茄巨兽", "walk0")), "ATTACK") > 0)
        << "its bites come from its stride alone";
}

TEST_F(LatePlantDataTest, WhatTheyShowInPassingGoesByItself) {
    constexpr std::string_view sights[] = {"defence_stance", "energy_gift", "powder_blast", "incense_smoke"};
    for (std::string_view sight : sights) {
        EXPECT_FALSE(world().template_named(sight).get<Unit>()) << sight;
        spawn(&world().template_named(sight), {0, 0});
    }
    // Nothing in the test destroys them; within 5 seconds each must have removed itself.
    run(5);
    for (std::string_view sight : sights) EXPECT_EQ(count(sight), 0) << sight;
}

TEST_F(LatePlantDataTest, ReachesFitTheLawn) {
    // A target's thickness adds to the attacker's reach. With 0.3 and the next row 3 away, a reach
    // must exceed 2.7.
    constexpr float thinnest_zombie = 0.3f;
    for (std::string_view kind : {"Obj_野虎草", "Obj_蒲公英"})
        EXPECT_GT(pattern(kind).reach() + thinnest_zombie, next_row_foot)
            << kind << " would miss the next rows";
    // The giant's reach counts 1.5 times here, so it must be above 1.8: 1.5 x 1.8 = 2.7.
    EXPECT_GT(1.5f * pattern("Obj_贪食茄巨兽").reach() + thinnest_zombie, next_row_foot);
    EXPECT_GT(pattern("Obj_土豆地雷").reach() + thinnest_zombie, 0.5f)
        << "it would never go off under a zombie";
}

}  // namespace
}  // namespace hedgerow

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "battlefield/debris.h"
#include "platform/animation/armature.h"
#include "platform/physics/box_collider.h"
#include "support/game_test.h"
#include "support/template_checks.h"
#include "units/unit_behaviour.h"

namespace hedgerow {
namespace {

/// What the rules of one zombie's behaviour take for granted of its template and its figure.
struct Needs {
    std::string_view behaviour;
    /// What each gait event sets; none when it moves without a gait.
    std::map<std::string_view, float> gait = {{"WALK1", 1}, {"WALK2", 0.2f}};
    /// Walks whose moves take no gait.
    std::set<std::string_view> ungaited = {};
    /// Slots whose looks the code keeps, so that no animation may key them.
    std::set<std::string_view> still_slots = {};
    /// Its fastest pace when it can come upon a target, in multiples of its speed.
    float top_pace = 1;
    /// It loses its head at critical health and bleeds out.
    bool headless_phase = true;
    bool armoured = false;
};

const std::map<std::string_view, float> swimmer_gait{
    {"WALK0", 0}, {"WALK1", 1}, {"WALK2", 0.2f}, {"WALK4", 0.4f}};
const std::map<std::string_view, float> giant_gait{{"WALK0", 0}, {"WALK1", 1}, {"WALK2", 0.5f}};
const std::map<std::string_view, float> with_rest{{"WALK0", 0}, {"WALK1", 1}, {"WALK2", 0.2f}};

const Needs needs[] = {
    {.behaviour = "AI_普通僵尸ai"},
    {.behaviour = "AI_普通小鬼ai"},
    {.behaviour = "AI_潜行小鬼ai", .gait = {}},
    {.behaviour = "AI_Z射线僵尸ai"},
    {.behaviour = "AI_救生圈普通僵尸ai", .gait = swimmer_gait, .still_slots = {"右手"}, .top_pace = 3.5f},
    {.behaviour = "AI_救生圈塑料盆僵尸ai",
     .gait = swimmer_gait,
     .still_slots = {"右手", "盆"},
     .top_pace = 3.5f,
     .armoured = true},
    {.behaviour = "AI_电鱼僵尸ai", .gait = swimmer_gait, .still_slots = {"右手", "盆"}, .top_pace = 3.5f},
    {.behaviour = "AI_路障僵尸ai", .still_slots = {"路障"}, .armoured = true},
    {.behaviour = "AI_铁桶僵尸ai", .still_slots = {"铁桶"}, .armoured = true},
    {.behaviour = "AI_橄榄球僵尸ai", .still_slots = {"头盔"}, .armoured = true},
    {.behaviour = "AI_路障ai", .gait = {}, .still_slots = {"路障"}, .top_pace = 0, .headless_phase = false},
    {.behaviour = "AI_铁栅门僵尸ai", .still_slots = {"铁栅门"}, .armoured = true},
    {.behaviour = "AI_玻璃门僵尸ai", .still_slots = {"铁栅门"}, .armoured = true},
    {.behaviour = "AI_Z科技传送僵尸ai", .still_slots = {"铁桶", "光芒"}, .armoured = true},
    {.behaviour = "AI_垃圾桶僵尸ai",
     .gait = with_rest,
     .still_slots = {"桶身体", "桶内部", "桶盖"},
     .top_pace = 3.5f,
     .armoured = true},
    {.behaviour = "AI_读报僵尸ai",
     .still_slots = {"报纸", "报纸手1", "右手"},
     .top_pace = 6,
     .armoured = true},
    {.behaviour = "AI_周刊僵尸ai",
     .still_slots = {"报纸", "报纸手1", "右手"},
     .top_pace = 4,
     .armoured = true},
    {.behaviour = "AI_军图僵尸ai",
     .still_slots = {"报纸", "报纸手1", "右手"},
     .top_pace = 6,
     .armoured = true},
    {.behaviour = "AI_胖墩僵尸ai", .still_slots = {"头部"}},
    {.behaviour = "AI_根除者僵尸机甲ai",
     .gait = {{"WALK0", 0.2f}, {"WALK1", 1}},
     .still_slots = {"身体", "右后脚", "右前脚"},
     .headless_phase = false},
    {.behaviour = "AI_撑杆僵尸ai", .gait = with_rest, .top_pace = 3},
    // Stealth quickens its run by half.
    {.behaviour = "AI_忍者僵尸ai", .top_pace = 6},
    {.behaviour = "AI_矿工僵尸ai"},
    {.behaviour = "AI_气球僵尸ai", .ungaited = {"walk0"}, .still_slots = {"右手"}, .top_pace = 1.5f},
    {.behaviour = "AI_热狗小鬼ai", .gait = {{"WALK0", 0}, {"WALK1", 1}}},
    {.behaviour = "AI_乌龟骑手僵尸ai", .still_slots = {"龟头部", "帽子"}, .armoured = true},
    {.behaviour = "AI_普通巨尸ai", .gait = giant_gait, .still_slots = {"头部"}},
    // Its rage quadruples its pace.
    {.behaviour = "AI_橄榄球巨尸ai",
     .gait = giant_gait,
     .still_slots = {"头部", "头盔"},
     .top_pace = 4,
     .armoured = true},
    {.behaviour = "AI_深海巨尸ai", .gait = giant_gait, .still_slots = {"头部"}},
    {.behaviour = "AI_Z科技压制者机器人ai", .gait = {}, .still_slots = {"头部"}},
    {.behaviour = "AI_Z科技悬浮机器人ai", .gait = {}, .still_slots = {"身体"}, .top_pace = 5},
    {.behaviour = "AI_Z科技护盾机器人ai", .gait = {}, .headless_phase = false},
    {.behaviour = "AI_Z科技堡垒机器人ai",
     .gait = {{"WALK0", 0.2f}, {"WALK1", 1}},
     .still_slots = {"头部", "身体"}},
    {.behaviour = "AI_Z科技堡垒机器人护盾ai", .gait = {}, .still_slots = {"护盾"}, .headless_phase = false},
    {.behaviour = "AI_迪斯科僵尸ai", .top_pace = 2.5f},
    {.behaviour = "AI_舞者僵尸ai"},
    {.behaviour = "AI_超新星僵尸ai"},
    {.behaviour = "AI_黑暗骑士僵尸ai", .gait = {{"WALK1", 1}, {"WALK2", 0}}, .still_slots = {"头部"}},
    {.behaviour = "AI_史莱姆僵尸ai", .gait = {}, .still_slots = {"头部"}, .headless_phase = false},
    {.behaviour = "AI_大篷车僵尸ai", .gait = {}, .still_slots = {"车身", "车顶"}, .headless_phase = false},
};

/// The events with which an animation that plays once must end, in this order.
const std::map<std::string_view, std::vector<std::string_view>> endings{
    {"death0", {"DEATH"}},
    {"death_xs0", {"DEATH"}},
    {"death_jp0", {"DEATH"}},
    {"death_wg0", {"DEATH_QS", "DEATH"}},
    {"death_fh0", {"SW", "SW_END"}},
    {"xs0", {"XS_END"}},
    {"ql0", {"QL_END"}},
    {"fn0", {"FN", "FN_END"}},
    {"ts0", {"TS", "TS_END"}},
    {"ty0", {"TY"}},
    {"jump0", {"JUMP1", "JUMP0", "JUMP_END"}},
    {"ct0", {"CT_END"}},
    {"sq0", {"SQ"}},
    {"jp0", {"JP"}},
    {"spell0", {"SPELL", "SPELL_END"}},
    {"redy0", {"REDY"}},
    {"fh0", {"FH"}},
    {"bt0", {"BT_END"}},
    {"attack_run0", {"ATTACK_RUN", "ATTACK_END"}},
    {"attack_qp0", {"ATTACK_QP", "ATTACK_QP_END"}},
    {"attack_dd0", {"ATTACK_DD", "ATTACK_DD_END"}},
    {"attack_jz0", {"ATTACK_JZ", "ATTACK_JZ_END"}},
    {"attack_zh0", {"ATTACK_ZH", "ATTACK_ZH_END"}},
};

/// The animations of the states that each kind may enter, where they are not the four of the plain walker.
const std::map<std::string_view, std::string_view> states{
    {"AI_救生圈普通僵尸ai", "stand0 walk0 attack0 death0 xs0 ql0 stand_xs0 walk_xs0 attack_xs0 death_xs0"},
    {"AI_救生圈塑料盆僵尸ai", "stand0 walk0 attack0 death0 xs0 ql0 stand_xs0 walk_xs0 attack_xs0 death_xs0"},
    {"AI_电鱼僵尸ai", "stand0 walk0 attack0 death0 xs0 ql0 stand_xs0 walk_xs0 attack_xs0 death_xs0"},
    {"AI_路障ai", "stand0"},
    {"AI_铁栅门僵尸ai", "stand0 walk0 attack0 death0 stand_zl0 walk_zl0 attack_zl0"},
    {"AI_玻璃门僵尸ai", "stand0 walk0 attack0 death0 stand_zl0 walk_zl0 attack_zl0"},
    {"AI_垃圾桶僵尸ai", "stand0 walk0 attack0 death0 walk_t0 attack_t0"},
    {"AI_读报僵尸ai", "stand0 walk0 attack0 death0 fn0 stand_fn0 walk_fn0 attack_fn0"},
    {"AI_周刊僵尸ai", "stand0 walk0 attack0 death0 fn0 stand_fn0 walk_fn0 attack_fn0"},
    {"AI_军图僵尸ai", "stand0 walk0 attack0 death0 fn0 stand_fn0 walk_fn0 attack_fn0"},
    {"AI_胖墩僵尸ai", "stand0 walk0 attack0 death0 ts0"},
    {"AI_根除者僵尸机甲ai", "stand0 walk0 death0 attack_qp0 attack_dd0 attack_jz0 attack_zh0"},
    {"AI_撑杆僵尸ai", "stand0 walk0 death0 ty0 stand_ty0 walk_ty0 attack_ty0"},
    {"AI_忍者僵尸ai", "stand0 walk0 attack0 death0 run0 jump0"},
    {"AI_矿工僵尸ai", "stand0 walk0 attack0 death0 wj0 ct0"},
    {"AI_气球僵尸ai", "stand0 walk0 death0 sq0 jp0 stand_jp0 walk_jp0 attack_jp0 death_jp0"},
    {"AI_乌龟骑手僵尸ai", "stand0 walk0 attack0 death0 death_wg0"},
    {"AI_Z科技悬浮机器人ai", "stand0 walk0 attack0 death0 run0 attack_run0"},
    {"AI_Z科技堡垒机器人护盾ai", "hd0"},
    {"AI_迪斯科僵尸ai", "stand0 walk0 attack0 death0 run0 spell0"},
    {"AI_舞者僵尸ai", "stand0 walk0 attack0 death0 redy0"},
    {"AI_超新星僵尸ai", "stand0 walk0 attack0 death0 spell0"},
    {"AI_史莱姆僵尸ai", "stand0 walk0 attack0 death0 death_fh0 fh0"},
    {"AI_大篷车僵尸ai", "stand0 walk0 death0 walk_death0 bt0 stand_bt0"},
};

/// The kinds whose attack is a single swing that ends on "ATTACK_END".
const std::set<std::string_view> swingers{
    "AI_忍者僵尸ai",        "AI_热狗小鬼ai",    "AI_乌龟骑手僵尸ai",      "AI_普通巨尸ai",
    "AI_橄榄球巨尸ai",      "AI_深海巨尸ai",    "AI_Z科技压制者机器人ai", "AI_Z科技悬浮机器人ai",
    "AI_Z科技堡垒机器人ai", "AI_黑暗骑士僵尸ai"};

// Widths on the lawn.
constexpr float cell = 2.5f;
/// The thickness of the thinnest plant, and of the widest that may be vaulted or leapt: a shell.
constexpr float thinnest = 0;
constexpr float widest = 0.4f;
/// A pad that carries a plant steps back behind it.
constexpr float loaded_pad = -0.5f;

/// It sets a gait above 0 within the first quarter of each pass.
bool sets_off_early(const Animation& animation, const std::map<std::string_view, float>& gait) {
    return std::ranges::any_of(animation.events, [&](const Animation::Event& event) {
        const auto value = gait.find(event.name);
        return event.phase <= 0.25f && value != gait.end() && value->second > 0;
    });
}

/// The seconds of full gait in a pass up to `last`, when it plays at its fastest wobble of 1.2.
float shortest_pass(const Animation& animation, const std::map<std::string_view, float>& gait,
                    std::string_view last) {
    float share = 0, since = 0, pace = 0;
    for (const Animation::Event& event : animation.events) {
        share += pace * (event.phase - since);
        since = event.phase;
        if (event.name == last) break;
        if (const auto value = gait.find(event.name); value != gait.end()) pace = value->second;
    }
    return share * animation.length / 1.2f;
}

using Kind = UnitKind<Needs>;

class ZombieDataTest : public LawnTest {
protected:
    static std::vector<Kind> kinds() {
        std::vector<std::string> others;
        std::vector<Kind> found = kinds_in("zombies/", needs, others);
        EXPECT_TRUE(others.empty()) << others.front();
        EXPECT_EQ(found.size(), std::size(needs));
        return found;
    }

    /// How far its box reaches ahead of its foot.
    static float front_of_box(std::string_view name) {
        const BoxCollider& box = *world().template_named(name).get<BoxCollider>();
        return box.box_offset().x + box.box_size().x / 2;
    }

    /// Where it scans ten times a second of engine time, at double speed a unit this fast may move on by so
    /// much between two scans; the window in which a plant a row's half-step above it lies in reach must be
    /// wider.
    static bool never_slips_past(const Unit& unit, float pace, float thickness) {
        const float reach = unit.reach() + thickness;
        const float window = std::sqrt(std::max(reach * reach - 0.25f, 0.f));
        return 0.2f * unit.移动_移动速度 * pace < window;
    }
};

TEST_F(ZombieDataTest, EveryFigurePlaysWhatItsBehaviourWaitsFor) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const std::string_view behaviour = kind.needs.behaviour;
        EXPECT_TRUE(kind.figure.find_animation("stand0")) << "previews play it";
        EXPECT_FALSE(kind.figure.find_animation("null"));
        const auto own = states.find(behaviour);
        EXPECT_EQ(missing_animations(kind.figure,
                                     own != states.end() ? own->second : "stand0 walk0 attack0 death0"),
                  std::vector<std::string>{});
        for (const Animation& animation : kind.figure.animations) {
            SCOPED_TRACE(animation.name);
            const std::string_view name = animation.name;
            const std::vector<std::string_view> events = names_of(animation);

            std::vector<std::string_view> ending;
            if (const auto known = endings.find(name); known != endings.end()) ending = known->second;
            if (name == "attack0" && swingers.contains(behaviour)) ending = {"ATTACK", "ATTACK_END"};
            if (behaviour == "AI_电鱼僵尸ai") {
                if (name == "attack_xs0") ending = {"ATTACK_D", "ATTACK_END"};
                if (name == "attack0") {
                    EXPECT_FALSE(std::ranges::count(events, "ATTACK_END"));
                }
            }
            if (!ending.empty()) {
                // Played once, it would hold its last pose for ever without the event that moves it on.
                EXPECT_FALSE(animation.loops);
                EXPECT_TRUE(ends_with(events, ending));
            } else {
                EXPECT_TRUE(animation.loops);
            }
            if (name == "death_fh0") {
                EXPECT_FALSE(std::ranges::count(events, "DEATH"));
            }
            // Otherwise the vault would keep whatever gait the walk before it left.
            if (name == "ty0") {
                EXPECT_FALSE(events.empty() || events.front() != "WALK1");
            }
            // The aim starts 3 short and creeps on 0.3 a shell.
            if (name == "attack_qp0") {
                EXPECT_GE(std::ranges::count(events, "ATTACK_QP"), 11);
            }

            const bool walks = name.starts_with("walk") || name == "ty0" ||
                               (name == "run0" && behaviour == "AI_迪斯科僵尸ai");
            if (walks && !kind.needs.gait.empty() && !kind.needs.ungaited.contains(name)) {
                EXPECT_TRUE(sets_off_early(animation, kind.needs.gait));
            }
            EXPECT_EQ(keys_held_slots(kind.figure, animation, kind.needs.still_slots),
                      std::vector<std::string>{});
        }
    }
}

TEST_F(ZombieDataTest, EveryPieceEffectShotAndSoundIsFilledIn) {
    const auto names_template = [](std::string_view field) {
        return field.starts_with("掉落物_") || field.starts_with("特效_") || field.starts_with("物体_") ||
               field.starts_with("子弹_");
    };
    for (const std::string& name : unit_templates_in("zombies/")) {
        const Object& root = world().template_named(name).root();
        EXPECT_EQ(empty_fields(root, names_template), std::vector<std::string>{}) << name;
        for_each_behaviour_field(root, [&](const Field& field) {
            const Value value = field.show();
            const auto* named = std::get_if<std::string>(&value.held);
            if (named && field.name().starts_with("掉落物_")) {
                EXPECT_TRUE(world().template_named(*named).get<Data_掉落物主属性>()) << *named;
            }
        });
    }
}

TEST_F(ZombieDataTest, TheRecordTakesEveryHitBeforeTheBehaviour) {
    // So the teleporter's first hit is ignored, paper absorbs the fire that burns it, the hit that breaks
    // armour does not ring, and a killing fire hit keeps the slime down.
    for (const std::string& name : unit_templates_in("zombies/")) {
        EXPECT_TRUE(record_comes_first(world().template_named(name).root())) << name;
    }
}

TEST_F(ZombieDataTest, ThePoleIsHiddenByEveryStateWithoutIt) {
    const Figure& figure = *pattern("Obj_撑杆僵尸").Data_Arm->figure;
    for (std::string_view name : {"stand_ty0", "walk_ty0", "attack_ty0"}) {
        const Animation* animation = figure.find_animation(name);
        ASSERT_TRUE(animation) << name;
        std::set<std::string_view> hidden;
        for (const Animation::DisplayTrack& track : animation->display_tracks) {
            if (track.curve.stepped(0) < 0 && track.curve.stepped(1) < 0)
                hidden.insert(figure.slots.at(track.slot).name);
        }
        EXPECT_EQ(hidden, (std::set<std::string_view>{"撑杆", "撑杆1"})) << name;
    }
}

TEST_F(ZombieDataTest, EveryTemplateHasTheNumbersItsBehaviourCountsOn) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const Unit& unit = kind.unit;
        const std::string_view behaviour = kind.needs.behaviour;
        if (kind.needs.headless_phase) {
            EXPECT_GT(unit.生命值_临界值, 0);
            EXPECT_LT(unit.生命值_临界值, unit.生命值_上限值);
        }
        for (std::string_view bloodless : {"AI_Z科技护盾机器人ai", "AI_史莱姆僵尸ai", "AI_大篷车僵尸ai"}) {
            // Above 0 it would pass mowers and the defeat line alive and never bleed.
            if (behaviour == bloodless) {
                EXPECT_EQ(unit.生命值_临界值, 0);
            }
        }
        if (kind.needs.armoured) {
            EXPECT_TRUE(unit.has_armour());
            EXPECT_GT(unit.防具_上限值, 0);
        }
        if (kind.needs.top_pace > 0) {
            EXPECT_GT(unit.reach(), 0.6f);
            EXPECT_TRUE(never_slips_past(unit, kind.needs.top_pace, thinnest));
        }
        EXPECT_EQ(unit.判断_轮胎, behaviour == "AI_大篷车僵尸ai");
        EXPECT_EQ(unit.防具_特性_仅前端保护,
                  behaviour == "AI_铁栅门僵尸ai" || behaviour == "AI_玻璃门僵尸ai");
        if (kind.needs.gait == swimmer_gait || behaviour == "AI_深海巨尸ai") {
            EXPECT_TRUE(unit.特性_可下水);
            // It must reach the plant on a pad past the pad itself.
            EXPECT_GT(unit.reach() + loaded_pad, 0.55f);
        }
    }
}

TEST_F(ZombieDataTest, JumpersClearWhatTheyJumpAndStopBeforeWhatTheyCannot) {
    const Unit& vaulter = pattern("Obj_撑杆僵尸");
    const Unit& leaper = pattern("Obj_忍者僵尸");
    for (const Unit* jumper : {&vaulter, &leaper, &pattern("Obj_热狗小鬼")}) {
        // They come to rest half a unit before a tall blocker's edge, and must still reach it from there.
        EXPECT_GE(jumper->reach(), 0.75f) << jumper->标签;
    }
    EXPECT_LT(1.5f * vaulter.reach() + widest, cell) << "the pole would pick the plant behind";

    const float vault = 10 * vaulter.移动_移动速度 *
                        shortest_pass(*vaulter.Data_Arm->figure->find_animation("ty0"),
                                      {{"WALK0", 0}, {"WALK1", 1}, {"WALK2", 0.2f}}, "TY");
    EXPECT_GT(vault, vaulter.reach() + 2 * widest);
    const float leap = 8 * leaper.移动_移动速度 *
                       shortest_pass(*leaper.Data_Arm->figure->find_animation("jump0"),
                                     {{"JUMP0", 0}, {"JUMP1", 1}}, "JUMP_END");
    EXPECT_GT(leap, leaper.reach() + 2 * widest);
}

TEST_F(ZombieDataTest, TheReachesOfTheLateKindsFitTheLawn) {
    EXPECT_LE(pattern("Obj_Z科技压制者机器人").reach() + widest, 1 + 15 * 0.65f)
        << "its bolt would die short";
    for (std::string_view giant : {"Obj_普通巨尸", "Obj_橄榄球巨尸", "Obj_深海巨尸"}) {
        EXPECT_LT(0.5f * pattern(giant).reach() + widest, cell) << giant << " would crush the neighbours";
    }
    EXPECT_GE(pattern("Obj_黑暗骑士僵尸").reach(), 1.12f) << "its ward would miss the next row";

    const Unit& caster = pattern("Obj_超新星僵尸");
    EXPECT_GT(caster.攻击_间隔上限, 1.5f * 5) << "a caster that stuns itself stuns for good";
    const Unit& leader = pattern("Obj_迪斯科僵尸");
    EXPECT_GT(leader.攻击_间隔上限, leader.Data_Arm->figure->find_animation("spell0")->length);
    EXPECT_GT(pattern("Obj_Z科技悬浮机器人").攻击_间隔上限, 0);

    const Unit& floater = pattern("Obj_气球僵尸");
    EXPECT_GE(floater.判断_高度, 0.75f);
    EXPECT_EQ(floater.判断_碰撞类型, 低空);
}

TEST_F(ZombieDataTest, ADoorMeetsEveryShotBeforeTheShotPassesItsBearer) {
    // A hit from a shot that has already passed the walker's foot counts as one from behind.
    constexpr float fast_shot = 25;
    for (std::string_view door : {"Obj_铁栅门僵尸", "Obj_玻璃门僵尸"}) {
        EXPECT_GT(front_of_box(door), fast_shot * 2 / 60) << door;
    }
}

TEST_F(ZombieDataTest, TheBossAndWhatStandsInForItAreAlike) {
    const Unit& boss = pattern("Obj_根除者僵尸机甲");
    const Unit& proxy = pattern("boss_proxy");
    EXPECT_TRUE(boss.判断_Boss);
    EXPECT_GT(boss.攻击_间隔上限, 0);
    for (const Unit* big : {&boss, &proxy})
        EXPECT_GE(big->判断_体型, 3) << "it would be swallowed or crushed";
    EXPECT_TRUE(proxy.特性_非实体单位);
    EXPECT_GT(proxy.生命值_当前值, proxy.生命值_临界值);
    EXPECT_EQ(proxy.移动_移动速度, 0);
    EXPECT_EQ(proxy.判断_生物, boss.判断_生物);
    EXPECT_EQ(proxy.判断_厚度, boss.判断_厚度);
    EXPECT_EQ(proxy.特性_免疫冰冻, boss.特性_免疫冰冻);
    EXPECT_EQ(proxy.特性_免疫碾压秒杀, boss.特性_免疫碾压秒杀);
    EXPECT_EQ(world().template_named("boss_proxy").root().layer, 11);
}

TEST_F(ZombieDataTest, TheFortressShieldGoesAheadAndFollowsAcrossRows) {
    const Unit& fortress = pattern("Obj_Z科技堡垒机器人");
    const Unit& shield = pattern("Obj_Z科技堡垒机器人护盾");
    EXPECT_TRUE(shield.特性_非实体单位);
    EXPECT_TRUE(shield.特性_金属绑定物);
    EXPECT_GT(shield.移动_移动速度, 0);
    EXPECT_GT(shield.判断_厚度, fortress.判断_厚度);
    EXPECT_GT(front_of_box("Obj_Z科技堡垒机器人护盾"), front_of_box("Obj_Z科技堡垒机器人"));
    const Unit& wagon = pattern("Obj_大篷车僵尸");
    EXPECT_GT(wagon.生命值_上限值, 2000) << "its own burst would always kill it";
}

}  // namespace
}  // namespace hedgerow

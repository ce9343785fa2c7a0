/*
 * Projectile tests that place units in a sandbox yard, send shots at them and read the result from
 * the target's lost health or from the shot's own state. Most shots go through launch(); where a
 * test needs exact starting values, it spawns the template and fills in the record by hand.
 * Battles advance only when a test runs frames or seconds, so each result depends on how long that
 * run lasts and on the game speed set before it.
 */
#include <algorithm>

#include "battlefield/game_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/world.h"
#include "playtest/field_access.h"
#include "projectiles/piercing_shot.h"
#include "support/game_test.h"

namespace hedgerow {
namespace {

class Shots : public LawnTest {
protected:
    // High enough that the target survives these shots; the loss then shows the full damage.
    static constexpr float health = 10000;

    /// A zombie that neither walks nor bites, in the middle row.
    static Handle<Unit> dummy(int column, int row = 3) {
        const Handle<Unit> unit = place("Obj_普通僵尸", row, column);
        unit->生命值_上限值 = unit->生命值_当前值 = health;
        // A target that stays in its cell is met at a predictable time.
        unit->状态_无法移动 = unit->状态_无法攻击 = true;
        return unit;
    }

    /// A plant that shoots nothing of its own, to send shots off with.
    Handle<Unit> launcher(int column = 1, int row = 3) {
        const Handle<Unit> unit = place("Obj_向日葵", row, column);
        // The unit goes through one frame before a shot leaves it.
        run_frames(1);
        return unit;
    }

    // The pointer is good only while the shot exists, so callers that run frames afterwards keep
    // it in a Handle.
    static ShotRecord* send(std::string_view shot, const Unit& from, const Launch& how) {
        return launch(&world().template_named(shot), from, how);
    }

    static float lost(const Unit* unit) { return health - unit->生命值_当前值; }
};

TEST_F(Shots, EveryShotIsBuiltToFlyAndEndsOnItsOwnOnceSpent) {
    for (const auto& [name, pattern] : world().templates()) {
        if (pattern.abstract() || !pattern.get<Shot>()) continue;
        SCOPED_TRACE(name);
        const Object& root = pattern.root();
        const auto& components = root.components();
        // A component that is not found gets the list's size as its index, so a template without a
        // ShotRecord fails the order check.
        const auto index_of = [&](const Component* wanted) {
            return std::ranges::find(components, wanted, &std::unique_ptr<Component>::get) -
                   components.begin();
        };
        EXPECT_LT(index_of(pattern.get<ShotRecord>()), index_of(pattern.get<Shot>()));
        EXPECT_NE(root.tag(), "单位");
        // An ASSERT, because the next line reads through this pointer.
        ASSERT_NE(pattern.get<BoxCollider>(), nullptr);
        EXPECT_EQ(pattern.get<BoxCollider>()->box_offset().x, 0);
        // Launchers give the short-lived ones their lifetime; only a spine may bring its own.
        if (!pattern.get<PiercingShot>()) {
            EXPECT_EQ(pattern.get<ShotRecord>()->生命周期, -1);
        }

        load("场景_沙盒_前院");
        // Spawned without launch(), so health, side, row and height have to be set here before the
        // first frame.
        ShotRecord* shot = spawn<ShotRecord>(&pattern, cell_centre(3, 5));
        shot->生命值_上限值 = shot->生命值_当前值 = 1;
        shot->判断_阵营 = 1;
        shot->判断_行 = 3;
        shot->判断_高度 = 1;
        run_frames(1);
        // Taken before the shot is spent: the handle turns false once the object is gone, when the
        // raw pointer may no longer be used.
        const Handle<Object> object = &shot->object();
        const Armature& figure = *shot->Data_Arm;
        EXPECT_NE(&figure.object(), object.get());
        // The wave is spent at once away from water.
        if (shot->flying()) {
            EXPECT_TRUE(figure.animation().ends_with("stand")) << figure.animation();
        }

        shot->spend();
        // Spines vanish at once; the rest end with their death animation.
        EXPECT_TRUE(run_until([&] { return !object; }, 3));
    }
}

TEST_F(Shots, EveryUnitHasTheStatureThatHeightWindowsAndMarkersMeasure) {
    for (const auto& [name, pattern] : world().templates()) {
        // Abstract templates and those without a Unit both give null and are passed over.
        if (const Unit* unit = pattern.abstract() ? nullptr : pattern.get<Unit>()) {
            EXPECT_GT(unit->判断_身高, 0) << name;
        }
    }
}

TEST_F(Shots, ALifetimeCountsGameTimeOnly) {
    // run() takes seconds that the game speed does not scale. With a lifetime of 0.65, double
    // speed has used 0.6 after the first run and 0.7 after the second, so it ends there. Normal
    // speed has used 0.35 by then and 0.7 after the third. At speed 0 nothing is used up.
    for (const float speed : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        load("场景_沙盒_前院");
        const Handle<ShotRecord> shot = send("pea", *launcher(), {.damage = 20, .lifetime = 0.65f});
        // False both for a shot that is gone and for one that is still there but no longer flying.
        const auto flying = [&] { return shot && shot->flying(); };
        game_manager().游戏属性_游戏速度 = speed;
        const Vec2 start = shot->object().position();
        run(0.3f);
        EXPECT_TRUE(flying());
        EXPECT_EQ(shot->object().position() == start, speed == 0);
        run(0.05f);
        EXPECT_EQ(flying(), speed < 2);
        run(0.35f);
        EXPECT_EQ(flying(), speed == 0);
    }
}

TEST_F(Shots, AOneHitShotHurtsOnlyOneOfTwoInItsBox) {
    const Handle<Unit> first = dummy(5), second = dummy(5);
    send("pea", *launcher(), {.damage = 20});
    run(1.5f);
    // Either of the two may be the one hit, so only the sum is fixed: 20 + 0 passes, 20 + 20 does
    // not.
    EXPECT_EQ(lost(first) + lost(second), 20);
    EXPECT_TRUE(all<ShotRecord>().empty());
}

TEST_F(Shots, EachKindFindsOnlyItsOwnStances) {
    // Each shot has at least one stance that it hits and one that it misses, so a shot that hit
    // everything or nothing would fail.
    const struct {
        const char* shot;
        单位_碰撞类型 stance;
        bool hit;
    } cases[] = {
        {"pea", 地面, true},   {"pea", 低空, true},    {"pea", 低矮, false},     {"pea", 飞行, false},
        {"spore", 低矮, true}, {"spore", 伏地, false}, {"sea_wave", 伏地, true}, {"sea_wave", 低空, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.shot << " " << static_cast<int>(test.stance));
        Handle<Unit> from, target;
        if (std::string_view(test.shot) == "sea_wave") {
            // The wave lives only over water, and washes over plants there.
            load("场景_沙盒_后院");
            from = place("Obj_普通僵尸", 3, 8);
            target = place("Obj_豌豆射手", 3, 5);
            for (Unit* unit : {&*from, &*target}) {
                // Set before the frame below, so that neither unit goes through it without leave
                // to be in water.
                unit->特性_可下水 = true;
                unit->状态_无法移动 = unit->状态_无法攻击 = true;
            }
            target->生命值_上限值 = target->生命值_当前值 = health;
            run_frames(1);
        } else {
            load("场景_沙盒_前院");
            from = launcher();
            target = dummy(4);
        }
        // Replaces the stance from the unit's template, and so must come after placing it and
        // before the shot.
        target->判断_碰撞类型 = test.stance;
        send(test.shot, *from, {.damage = 20, .speed = 9, .height = 0, .lifetime = 1});
        run(1);
        EXPECT_EQ(lost(target) > 0, test.hit);
    }
}

TEST_F(Shots, EachStraightKindHitsWithItsOwnAttackAndElement) {
    // Each attack type and element gets a factor of its own, so the damage tells the pair apart. Energy and
    // sound meet none; magic meets a lemon's mark.
    constexpr float 刺 = 2, 钝 = 3, 爆 = 5, 元 = 7, 物 = 11, 毒 = 13, 火 = 17, 魔 = 1.5f;
    // The whole-number factors are different primes, so a product names its pair: with damage 1, a
    // pea takes 3 * 11 = 33 and a spore 7 * 13 = 91.
    const struct {
        const char* shot;
        float direct;
        /// Of a leap or burst over the row, which also reaches the one hit.
        float spread = 0;
    } kinds[] = {
        {"pea", 钝 * 物},
        {"ice_pea", 钝 * 物},
        {"sonic_seed", 元},
        {"revenge_rocket", 爆 * 物},
        {"cone_spark", 元},
        {"star_pip", 元},
        {"comet", 元},
        {"spore", 元 * 毒},
        {"lemon_bolt", 元 * 魔},
        {"rose_petal", 元 * 魔},
        {"rose_bloom", 元 * 魔},
        {"root_bolt", 元 * 魔},
        {"lotus_seed", 元 * 魔},
        {"blaze_pea", 爆 * 物},
        {"bamboo_shell", 爆 * 物},
        {"poison_sting", 刺 * 物},
        {"dragon_fruit_shell", 爆 * 火, 元 * 火},
        {"fire_pea", 钝 * 物, 元 * 火},
        {"blaze_fire_pea", 爆 * 火, 爆 * 火},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.shot);
        load("场景_沙盒_前院");
        const Handle<Unit> from = launcher(), target = dummy(4);
        target->属性修正_穿刺抗性 = 刺;
        target->属性修正_钝击抗性 = 钝;
        target->属性修正_爆炸抗性 = 爆;
        target->属性修正_元素抗性 = 元;
        target->属性修正_物理抗性 = 物;
        target->属性修正_毒液抗性 = 毒;
        target->属性修正_火焰抗性 = 火;
        // None of the factors set above is for magic; this status supplies the 1.5.
        status(target, "魔法柠檬BUFF", 50);
        const Handle<ShotRecord> shot = send(kind.shot, *from, {.damage = 1});
        // The fire peas' leap has a strength of its own; the dragon fruit bursts with the whole damage.
        float leap = 1;
        // Read while the shot still exists, before the run below. Shots without the field keep a
        // leap of 1.
        if (const Field* field = fields_of(shot->object()).find("溅射伤害")) {
            leap = std::get<float>(field->show().held);
        }
        run(1.5f);
        // For the dragon fruit this is 5 * 17 + 1 * 7 * 17 = 204.
        EXPECT_FLOAT_EQ(lost(target), kind.direct + leap * kind.spread);
        EXPECT_FALSE(shot);
    }
}

TEST_F(Shots, ALobbedShellArcsForTheTimeItsFactorGivesAndHangsWhilePaused) {
    // The time is 1 / (factor * speed): a factor of 0.8 gives 1.25 s, double speed 0.5 s.
    const struct { float factor, speed, seconds; } arcs[] = {{1, 1, 1}, {0.8f, 1, 1.25f}, {1, 2, 0.5f}};
    for (const auto& arc : arcs) {
        SCOPED_TRACE(testing::Message() << arc.factor << " at " << arc.speed);
        load("场景_沙盒_前院");
        game_manager().游戏属性_游戏速度 = arc.speed;
        ShotRecord* shell = spawn<ShotRecord>(&world().template_named("melon"), cell_centre(3, 2));
        shell->生命值_上限值 = shell->生命值_当前值 = 1;
        shell->判断_阵营 = 1;
        shell->判断_行 = 3;
        shell->判断_当前方向 = 1;
        shell->判断_速度倍率 = arc.factor;
        shell->判断_高度 = 2.2f;
        // The height follows 2.2 + 27.8 t - 30 t², which is 0 at t = 1. Its top is 27.8² / 120,
        // about 6.4, above the start; the factor stretches the time but not the height.
        shell->移动_高度速度 = 30 - 2.2f;
        const Handle<ShotRecord> held = shell;
        float peak = 0;
        int frames = 0;
        // The longest arc needs about 78 frames; the limit of 200 only ends the loop if a shell
        // never lands.
        while (held && held->flying() && frames < 200) {
            run_frames(1);
            ++frames;
            // The frame just run may have removed the shell.
            if (held) peak = std::max(peak, held->判断_高度);
        }
        // The steps rise a little higher and land a step or two later than the smooth arc.
        EXPECT_NEAR(peak, 2.2f + 27.8f * 27.8f / 120, 0.5f);
        // At 60 frames a second the arcs take at least 60, 75 and 30 frames.
        EXPECT_GE(frames, arc.seconds * 60);
        EXPECT_LE(frames, arc.seconds * 60 + 3);
    }

    // Unpaused, a shell at height 5 rising at 10 would be down after about 0.6 s, so hanging
    // unchanged for 3 s shows that height and rotation both stand still.
    game_manager().游戏属性_游戏速度 = 0;
    ShotRecord* shell = spawn<ShotRecord>(&world().template_named("melon"), cell_centre(3, 2));
    shell->生命值_上限值 = shell->生命值_当前值 = 1;
    shell->判断_当前方向 = shell->判断_速度倍率 = 1;
    shell->判断_高度 = 5;
    shell->移动_高度速度 = 10;
    run(3);
    EXPECT_TRUE(shell->flying());
    EXPECT_EQ(shell->判断_高度, 5);
    EXPECT_EQ(shell->Data_Arm->object().rotation(), 0);
}

TEST_F(Shots, AFastShotAtDoubleSpeedPassesThroughNobodyAndPiercesEachOnce) {
    const Handle<Unit> from = launcher();
    // With three hits to give, the sting must use them on columns 3, 4 and 5 and leave column 7
    // alone. A loss of exactly 20 also shows that nobody is hit twice.
    const Handle<Unit> crowd[] = {dummy(3), dummy(4), dummy(5), dummy(7)};
    game_manager().游戏属性_游戏速度 = 2;
    // Over three units a frame, more than a cell, and so more than a unit's box and its own together.
    send("poison_sting", *from, {.damage = 20, .speed = 100, .hits = 3});
    run(0.5f);
    EXPECT_EQ(lost(crowd[0]), 20);
    EXPECT_EQ(lost(crowd[1]), 20);
    EXPECT_EQ(lost(crowd[2]), 20);
    EXPECT_EQ(lost(crowd[3]), 0);

    // Row 2 keeps the crowd in row 3 out of the pea's way. The game still runs at double speed.
    const Handle<Unit> lone = dummy(6, 2);
    send("pea", *launcher(1, 2), {.damage = 20, .speed = 100});
    run(0.5f);
    EXPECT_EQ(lost(lone), 20);
}

}  // namespace
}  // namespace hedgerow

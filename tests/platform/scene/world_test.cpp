/*
 * Checks in which order a world creates, starts, updates and destroys its objects. A component
 * writes one line into a shared diary at each step of its life, and the tests compare those lines
 * with the order they expect. A test can also plan an action for a step, and so create, destroy or
 * throw in the middle of a phase. SetUp boots the templates and empties the diary, and next_frame
 * empties it again, so what it returns covers a single frame.
 */
#include "support/engine_test.h"
#include "support/logged_errors.h"

namespace hedgerow {
namespace {

using Lines = std::vector<std::string>;
using Action = std::function<void()>;

// Shared by the objects of a test, so that their lines stand in the order in which they happened.
// Being global it outlasts a test, which is why SetUp has to empty it.
Lines diary;

/// Writes its life into the diary, and does what the test has planned for each step of it.
struct Diarist final : Component {
    std::string mark;
    std::map<std::string, Action> plans;

    using Component::call_after;
    using Component::call_every;

    void on_create() override { note("create"); }
    void start() override { note("start"); }
    void fixed_update() override { note("fixed"); }
    void update() override { note("update"); }
    void late_update() override { note("late"); }
    void on_destroy() override { note("destroy"); }

    // The line is written before the plan runs, so whatever the plan causes is listed after its
    // cause. Extracting takes the plan out of the map first: it runs once at most, and stays alive
    // while it runs even if it changes the map.
    void note(const std::string& step) {
        diary.push_back(step + " " + mark);
        if (const auto plan = plans.extract(step)) plan.mapped()();
    }

    FIELDS(Component, mark)
};
REGISTER_COMPONENT(Diarist);

class WorldTest : public EngineTest {
protected:
    void SetUp() override {
        boot(R"(
name: single
tag: tagged
Diarist: {mark: single}
---
name: family
Diarist: {mark: parent}
children:
  child: {Diarist: {mark: child}}
  hidden: {shown: false, Diarist: {mark: hidden}}
---
name: 场景_empty
---
name: 场景_faulty
Nonsense: {}
)");
        diary.clear();
    }
    void TearDown() override { engine.reset(); }

    // The mark is set after the object is made, so its creation is still noted as "create single";
    // the later steps carry the new mark.
    static Diarist& diarist(const std::string& mark) {
        Diarist& made = *make("single").get<Diarist>();
        made.mark = mark;
        return made;
    }

    // Empties the diary before the frame, not after it, so that times() can still count the lines
    // of that frame.
    Lines next_frame() {
        diary.clear();
        run_frames();
        return diary;
    }

    static long times(const std::string& line) { return std::ranges::count(diary, line); }
};

TEST_F(WorldTest, AllAreCreatedBeforeAnyStartsAndAHiddenOneStartsWhenShown) {
    Object& family = make("family");
    EXPECT_EQ(diary, (Lines{"create parent", "create child", "create hidden"}));
    EXPECT_EQ(next_frame(), (Lines{"start parent", "start child", "fixed parent", "fixed child",
                                   "update parent", "update child", "late parent", "late child"}));

    // The child has started already: hiding it stops its updates, and showing it again must not
    // start it twice. The hidden one has its first start still ahead, and that must come before
    // any phase of the frame.
    family.find("child")->set_shown(false);
    family.find("hidden")->set_shown(true);
    next_frame();
    EXPECT_EQ(diary.front(), "start hidden");
    EXPECT_EQ(times("update child"), 0);

    family.find("child")->set_shown(true);
    next_frame();
    EXPECT_EQ(times("start child"), 0);
    EXPECT_EQ(times("update child"), 1);
}

TEST_F(WorldTest, ACopyMadeInAPhaseIsFilledInThenStartedBeforeTheNextPhase) {
    // The copy arrives during the update phase, so it gets no fixed or update line in this frame,
    // but it is started in time for the late phase.
    diarist("a").plans["update"] = [] { diarist("b"); };
    EXPECT_EQ(next_frame(),
              (Lines{"start a", "fixed a", "update a", "create single", "start b", "late a", "late b"}));
}

TEST_F(WorldTest, ADoomedObjectIsFoundUntilTheFrameEndsAndGoesOnceWithItsChildren) {
    const Handle<Object> victim = &diarist("victim").object();
    // The family hangs below the victim, so destroying the victim has to take three more diarists
    // along, the hidden one that never started among them.
    const Handle<Object> child = &world().spawn_child(world().template_named("family"), *victim);
    Diarist& killer = diarist("killer");
    // Destroyed in two phases of the same frame, yet the victim may write "destroy" once only. In
    // the late phase it is doomed but still found by its tag, which makes two with the killer.
    killer.plans["fixed"] = killer.plans["update"] = [&] { victim->destroy(); };
    killer.plans["late"] = [&] {
        EXPECT_TRUE(child->doomed());
        EXPECT_EQ(world().tagged("tagged").size(), 2u);
    };
    next_frame();

    EXPECT_EQ(Lines(diary.end() - 4, diary.end()),
              (Lines{"destroy victim", "destroy parent", "destroy child", "destroy hidden"}));
    EXPECT_EQ(times("destroy victim"), 1);
    EXPECT_FALSE(victim || child);
    EXPECT_EQ(world().tagged("tagged"), std::vector{&killer.object()});
}

TEST_F(WorldTest, DestructionCallbacksMayDestroyAndCreateWhileASceneUnloads) {
    Diarist& first = diarist("first");
    Diarist& second = diarist("second");
    const Handle<Object> lasting = &diarist("lasting").object();
    lasting->persist();
    // The two destroy each other from their own callbacks, so each is asked to go again while it
    // is already going. The second also ends an object that would have outlived the scene and
    // makes a new one during the unloading; both must be gone as well.
    first.plans["destroy"] = [&] { second.object().destroy(); };
    second.plans["destroy"] = [&] {
        first.object().destroy();
        lasting->destroy();
        diarist("debris");
    };
    engine->enter_scene("场景_empty");

    for (const std::string mark : {"first", "second", "lasting", "debris"}) {
        EXPECT_EQ(times("destroy " + mark), 1) << mark;
    }
    // What is left is the object of the new scene itself.
    EXPECT_EQ(world().objects().size(), 1u);
}

TEST_F(WorldTest, APersistentObjectOutlivesItsParentsSceneAndALoadWaitsForTheFramesEnd) {
    const Handle<Object> family = &make("family");
    const Handle<Object> child = family->find("child");
    child->persist();
    // Asked for before the frame runs, yet the old scene still gets its late phase in that frame.
    // The next one lists the child without a start, as it had started before its parent went.
    world().load_scene("场景_empty");
    next_frame();

    EXPECT_EQ(times("late parent"), 1);
    EXPECT_FALSE(family);
    EXPECT_EQ(world().scene_name(), "场景_empty");
    EXPECT_EQ(next_frame(), (Lines{"fixed child", "update child", "late child"}));
}

TEST_F(WorldTest, ASceneThatCannotBeLoadedIsAnErrorThatChangesNothing) {
    const Handle<Object> resident = &make("single");
    // A name without a template, a template with a component that cannot be made, and a template
    // that exists but is no scene: each must log one error and leave the resident alone.
    for (const char* name : {"场景_missing", "场景_faulty", "single"}) {
        EXPECT_EQ(errors_from([&] { engine->enter_scene(name); }), 1) << name;
    }
    EXPECT_EQ(errors_from([] { world().load_scene(0); }), 1);
    EXPECT_TRUE(resident);
}

TEST_F(WorldTest, AStepThatThrowsIsLoggedAndTheFrameGoesOn) {
    diarist("a").plans["update"] = [] { Handle<Object>()->destroy(); };
    diarist("b");
    EXPECT_EQ(errors_from([this] { next_frame(); }), 1);
    // Neither line can occur twice in a frame, so a sum of 2 means that both are there: the next
    // object in the same phase, and the thrower itself in the phase after.
    EXPECT_EQ(times("update b") + times("late a"), 2);
}

TEST_F(WorldTest, TimersKeepExactTimeAndEndWithTheirObject) {
    Diarist& owner = diarist("owner");
    int once = 0;
    int repeats = 0;
    // Half a second is 30 frames. The outer timer ends with the 30th, and the one it sets with no
    // delay waits for the 31st instead of running at once.
    owner.call_after(0.5f, [&] { owner.call_after(0, [&] { ++once; }); });
    owner.call_every(0.1f, 0.1f, [&] { ++repeats; });

    run_frames(30);
    EXPECT_EQ(once, 0);
    run_frames();
    EXPECT_EQ(once, 1);
    // Makes 600 frames in all, which is ten seconds. A period of 0.1 seconds is 6 frames, so 100
    // repeats are due; rounding each period up to 7 frames would give just 85.
    run_frames(600 - 31);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 100);

    owner.object().destroy();
    run_frames(60);
    EXPECT_EQ(repeats, 100);
}

}  // namespace
}  // namespace hedgerow

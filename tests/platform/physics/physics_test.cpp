/*
 * Moves, resizes and relabels box colliders and checks the enter and exit counts and the queries.
 * A body starts on layer 11; the pond meets layers 11 and 12, a strip just 11, which lets a strip
 * claim a body by changing its layer without the pond losing it.
 */
#include "support/engine_test.h"

namespace hedgerow {
namespace {

/// Counts who comes and goes; as a row strip it also claims what enters.
struct Counter final : Component {
    int entries = 0;
    int exits = 0;
    bool claims = false;

    void on_trigger_enter(Object& other) override {
        ++entries;
        // Layer 12 is outside what a strip meets, so once one strip has claimed the body another
        // does not count it.
        if (claims) other.layer = 12;
    }
    void on_trigger_exit(Object&) override { ++exits; }

    FIELDS(Component, claims)
};
REGISTER_COMPONENT(Counter);

class PhysicsTest : public EngineTest {
    void SetUp() override {
        boot(R"(
name: body
layer: 11
BoxCollider: {size: [1, 1], offset: [0, 0.5]}
---
name: pond
BoxCollider: {size: [10, 4], meets: [11, 12]}
Counter: {}
---
name: strip
BoxCollider: {size: [10, 4], meets: [11]}
Counter: {claims: true}
)");
    }
};

TEST_F(PhysicsTest, APairEntersOnceThroughResizesAndMirrorsAndAgainAfterLeaving) {
    const Counter& pond = *make("pond").get<Counter>();
    Object& body = make("body");
    // Each pass changes the width and flips the body, but the overlap with the pond goes on, so no
    // second entry may be counted.
    for (float width : {1.0f, 7.0f, 0.2f}) {
        body.get<BoxCollider>()->reshape({width, 1}, {});
        body.set_scale({-body.scale().x, 1});
        run_frames();
    }
    EXPECT_EQ(pond.entries, 1);

    body.set_position({500, 0});
    run_frames();
    EXPECT_EQ(pond.exits, 1);
    body.set_position({4, 1});
    run_frames();
    EXPECT_EQ(pond.entries, 2);
}

TEST_F(PhysicsTest, OneStripClaimsABodyAndHandingItBackDisturbsNoOtherPair) {
    const Counter& first = *make("strip").get<Counter>();
    const Counter& second = *make("strip").get<Counter>();
    const Counter& pond = *make("pond").get<Counter>();
    Object& body = make("body");
    run_frames();
    // Handing the body back to layer 11 makes the first strip enter and claim it again, hence two
    // entries there. The pond meets both layers and must see one unbroken contact.
    body.layer = 11;
    run_frames(3);

    EXPECT_EQ(first.entries, 2);
    EXPECT_EQ(second.entries, 0);
    EXPECT_EQ(pond.entries, 1);
    EXPECT_EQ(pond.exits, 0);
}

TEST_F(PhysicsTest, QueriesIncludeEdgesSeeFreshWritesAndListOldestFirst) {
    Object& older = make("body", {9, 9});
    Object& younger = make("body", {0.3f, -0.7f});
    // With its offset the body's box spans y from -0.7 to 0.3, so this point lies exactly on the
    // lower edge.
    EXPECT_EQ(physics().at_point({0.3f, -0.7f}), std::vector{&younger});

    older.set_position({0.3f, -0.7f});
    // No frame has run since the move, yet the query already sees the new place.
    EXPECT_EQ(physics().in_box({{-5, -5}, {5, 5}}), (std::vector{&older, &younger}));
    EXPECT_TRUE(physics().at_point({9, 9}).empty());

    older.destroy();
    // A destroyed object still answers queries until the next frame has run.
    EXPECT_EQ(physics().at_point({0.3f, 0}).size(), 2u);
    run_frames();
    EXPECT_EQ(physics().at_point({0.3f, 0}), std::vector{&younger});
}

}  // namespace
}  // namespace hedgerow

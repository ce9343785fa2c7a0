/*
 * Builds one scene with sorting groups, canvases and a hidden branch, then compares the drawing
 * order as a string of names.
 */
#include "platform/graphics/draw_order.h"

#include "support/engine_test.h"

namespace hedgerow {
namespace {

using DrawOrder = EngineTest;

TEST_F(DrawOrder, SortsTheWorldByGroupAndCanvasesByHierarchy) {
    boot(R"(
name: scene
children:
  popup: {Canvas: {order: 1}}
  bar:
    Canvas: {order: -5}
    children:
      card: {SortingGroup: {order: 9}}
      price: {SortingGroup: {order: -9}}
  unit:
    SortingGroup: {order: 3}
    children:
      shadow: {SortingGroup: {order: -1}}
      body: {}
      hidden: {shown: false, children: {label: {SortingGroup: {order: 4}}}}
  younger_unit: {SortingGroup: {order: 3}}
  loose: {}
)");
    make("scene");
    run_frames();
    std::string names;
    for (const Object* object : objects_back_to_front()) names += object->name() + ' ';
    // Shadow leaves its unit for group -1, while body stays in group 3; equal groups keep
    // hierarchy order. Inside bar the groups of card and price have no effect.
    EXPECT_EQ(names, "shadow scene loose unit body younger_unit bar card price popup ");
}

}  // namespace
}  // namespace hedgerow

/*
 * Boots short YAML templates and checks how references resolve in each copy, how a template
 * changes what it extends and how bad content is reported. Sampler supplies one field for each
 * kind of value, so one component class covers the reading of numbers, handles, bindings,
 * templates and files.
 */
#include "platform/graphics/picture.h"
#include "support/engine_test.h"

namespace hedgerow {
namespace {

/// Has a field of each sort.
struct Sampler : Component {
    int count = 0;
    float weight = 0;
    Handle<Sampler> partner;
    std::vector<Handle<Object>> parts;
    Binding action;
    const Template* pattern = nullptr;
    const Picture* picture = nullptr;
    const Clip* clip = nullptr;

    void add(int amount) { count += amount; }

    FIELDS(Component, count, weight, partner, parts, action, pattern, picture, clip)
    METHODS(Component, add)
};
REGISTER_COMPONENT(Sampler);

// Adds nothing of its own, but gives the extending test a second class that can stand in for
// Sampler and is still found as one.
struct FinerSampler final : Sampler {};
REGISTER_COMPONENT(FinerSampler);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ReferencesPointIntoEachCopyAtTheNearestObjectOfThatName) {
    boot(R"yaml(
name: limb
Sampler: {partner: tip, parts: [., tip], action: tip.add(3)}
children: {tip: {Sampler: {}}}
---
name: body
children: {left: {extends: limb}, right: {extends: limb}}
)yaml");
    // Two bodies with two limbs each put four objects named tip in the world, and each reference
    // must pick the one in its own limb. A count of 3 for the second body too shows that its
    // binding did not reach the first body's tip, which would stand at 6.
    for (Object* body : {&make("body"), &make("body")}) {
        Object* right = body->find("right");
        Object* tip = right->find("tip");
        const Sampler& sampler = *right->get<Sampler>();
        EXPECT_EQ(sampler.partner.get(), tip->get<Sampler>());
        EXPECT_EQ(sampler.parts, (std::vector<Handle<Object>>{right, tip}));
        sampler.action();
        EXPECT_EQ(tip->get<Sampler>()->count, 3);
    }
}

TEST_F(TemplateTest, ExtendingMergesReplacesAndRemoves) {
    boot(R"(
name: base
abstract: true
layer: 3
Sampler: {count: 1, weight: 2, pattern: derived}
BoxCollider: {}
children: {kept: {at: [1, 2]}, dropped: {}}
---
name: derived
extends: base
FinerSampler: {replaces: Sampler, count: 5, pattern: ~}
children: {kept: {tag: marked}, dropped: ~, added: {}}
)");
    const Object& object = make("derived");
    // FinerSampler takes Sampler's place, in front of the inherited BoxCollider, so there are two
    // components rather than three.
    ASSERT_EQ(object.components().size(), 2u);
    EXPECT_EQ(object.components().front()->class_name(), "FinerSampler");
    EXPECT_EQ(object.get<Sampler>()->count, 5);
    // Weight is not mentioned in the derived template, so 2 survives the change of class, while
    // count is overwritten and the null clears pattern.
    EXPECT_EQ(object.get<Sampler>()->weight, 2);
    EXPECT_FALSE(object.get<Sampler>()->pattern);
    EXPECT_EQ(object.layer, 3);
    // A null removes the inherited child, and a new child follows those kept. The kept child gains
    // a tag without losing its position.
    EXPECT_EQ(object.children(), (std::vector{object.find("kept"), object.find("added")}));
    EXPECT_EQ(object.find("kept")->position(), (Vec2{1, 2}));
    EXPECT_EQ(object.find("kept")->tag(), "marked");
    // An abstract template can be extended, but it is not offered under its name.
    EXPECT_FALSE(world().find_template("base"));
}

TEST_F(TemplateTest, BadContentNamesItsFileLineAndField) {
    const struct {
        std::string body;
        std::string message;
    } cases[] = {
        {"Sampler:\n  colour: 1", "test.yaml:3: colour: Sampler has no such field"},
        {"Nonsense: {}", "test.yaml:2: Nonsense: unknown component class"},
        {"extends: missing", "test.yaml:2: extends: there is no template 'missing'"},
        {"Sampler:\n  pattern: missing", "test.yaml:3: pattern: there is no template 'missing'"},
        {"Sampler:\n  picture: missing", "test.yaml:3: picture: there is no file"},
        {"Sampler:\n  clip: ../../outside", "test.yaml:3: clip: there is no file"},
        {"Sampler:\n  action: .missing", "test.yaml:3: action: 'bad' has no method 'missing'"},
        {"Sampler:\n  parts:\n  - .\n  - missing", "test.yaml:5: parts: there is no object 'missing'"},
        {"Sampler:\n  count: 1.5", "test.yaml:3: count: expected a whole number"},
        {"Sampler:\n  weight: [1]", "test.yaml:3: weight: expected a number"},
        {"Sampler:\n  count: 1\n  count: 2", "test.yaml:4: count: written twice"},
        {"extends: other\n---\nname: other\nextends: bad", "test.yaml:2: extends: 'other' extends itself"},
        {"---\nname: bad", "test.yaml:3: name: 'bad' is also defined in test.yaml"},
        {"at: [1, 2}", "test.yaml:2: "},
    };
    for (const auto& [body, message] : cases) {
        try {
            boot("name: bad\n" + body);
            make("bad");
            ADD_FAILURE() << "accepted: " << body;
        } catch (const ContentError& error) {
            // Only the start of the message is compared, so the wording after the expected part is
            // free, as with the unclosed bracket, where just the file and line are fixed.
            EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message);
        }
    }
}

}  // namespace
}  // namespace hedgerow

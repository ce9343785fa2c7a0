/*
 * Supplies the untemplated parts of reading, showing and copying component fields. Names in
 * content are resolved through the world, and a bad one fails on its node. After a template is
 * copied, Twins finds the counterpart of each original by position, so the copy must keep the
 * order of objects and components.
 */
#include "platform/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/world.h"

namespace hedgerow {

const Template& Resolver::template_named(const Node& name) const {
    const Template* found = world().find_template(name.text());
    if (!found) name.fail(fmt::format("there is no template '{}'", name.text()));
    return *found;
}

const Library& Resolver::library() const {
    return world().library();
}

Object* Twins::of(const Object& original) const {
    // The original's id serves as its index, so ids within a template must match the order of
    // `copies`.
    return copies[original.id()].get();
}

Component* Twins::of(const Component& original) const {
    const auto& siblings = original.object().components();
    const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
    return of(original.object())->components()[place - siblings.begin()].get();
}

const Field* FieldList::find(std::string_view name) const {
    // The first match wins, so a name that a base class also lists finds the base's field.
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

std::string_view FieldList::take_name(std::string_view& names) {
    // Drops the separator left by the previous call: from "size, offset" the first call takes
    // "size" and leaves ", offset", from which the next takes "offset".
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

void FieldList::append(const Field& field) {
    fields_.push_back(field);
}

Value Codec<Vec2>::show(Vec2 value) {
    return Codec<std::vector<float>>::show({value.x, value.y});
}

Value Codec<Color>::show(Color value) {
    return Codec<std::vector<float>>::show({value.r, value.g, value.b, value.a});
}

const Template* Codec<const Template*>::read(const Node& node, const Resolver& resolver) {
    // An explicit null clears the reference, whereas an unknown name fails.
    return node.kind == Node::Kind::null ? nullptr : &resolver.template_named(node);
}

Value Codec<const Template*>::show(const Template* value) {
    return value ? Value{value->name()} : Value{};
}

int index_of_name(const Node& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.text());
    if (found == names.end()) node.fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace hedgerow

/*
 * Turns a definition into a pattern of linked objects once, then stamps out copies of it. The
 * first call of root builds the objects and attaches their components, then reads the fields; copy
 * repeats the pattern in the same order and points references at the new objects. Both rest on one
 * rule: inside a pattern, an object's id_ is its index in the list, and a parent comes before its
 * children.
 */
#include "platform/scene/template.h"

#include <fmt/core.h>

#include "platform/scene/inheritance.h"

namespace hedgerow {
namespace {

/// Finds the object of a name that is nearest to the one being read; "." is that one itself.
class NearestObject final : public Resolver {
public:
    explicit NearestObject(Object& reader) : reader_(reader) {}

    Object& object(const Node& name) const override {
        if (name.text() == ".") return reader_;
        // Each scope tries its descendants before itself, then gives way to its parent. For a
        // reader R under P with a sibling S, the name S fails below R and at R, and is found below
        // P.
        for (Object* scope = &reader_; scope; scope = scope->parent()) {
            if (Object* found = scope->find(name.text())) return *found;
            if (scope->name() == name.text()) return *scope;
        }
        name.fail(fmt::format("there is no object '{}'", name.text()));
    }

private:
    Object& reader_;
};

// Fields that the definition does not mention keep the values the component was created with; an
// unknown key is an error.
void read_fields(Component& component, const Node& values) {
    FieldList fields;
    component.list_fields(fields);
    for (const Node& value : values.map()) {
        const Field* field = fields.find(value.key);
        if (!field) value.fail(fmt::format("{} has no such field", component.class_name()));
        field->read(value, NearestObject(component.object()));
    }
}

}  // namespace

bool Template::abstract() const {
    const Node* flag = definition_.find("abstract");
    return flag && flag->boolean();
}

Object& Template::root() const {
    if (pattern_.empty()) {
        // The definitions list points into this local node, so it must live until the fields have
        // been read.
        const Node definition = with_inherited(library_, definition_);
        Objects objects;
        std::vector<const Node*> definitions;
        build(definition, name(), objects, definitions);
        // Fields come second, since they may refer to any object of the template.
        for (const auto& object : objects) {
            for (const auto& component : object->components()) {
                read_fields(*component, definitions[object->id()]->at(component->class_name()));
            }
        }
        // Stored only once everything has succeeded: after an exception pattern_ is still empty,
        // and the next call builds afresh.
        pattern_ = std::move(objects);
    }
    return *pattern_.front();
}

Object& Template::build(const Node& definition, const std::string& name, Objects& objects,
                        std::vector<const Node*>& definitions) {
    Object& object = *objects.emplace_back(std::make_unique<Object>(name));
    // Both lists grow in step, so the id indexes either. A root with children A and C, where A
    // holds B, numbers them root 0, A 1, B 2, C 3.
    object.id_ = static_cast<int>(definitions.size());
    definitions.push_back(&definition);

    for (const Node& entry : definition.map()) {
        if (entry.key == "tag") {
            object.tag_ = entry.text();
        } else if (entry.key == "layer") {
            object.layer = entry.integer();
        } else if (entry.key == "shown") {
            object.shown_ = entry.boolean();
        } else if (entry.key == "at") {
            object.local_position_ = entry.vec2();
        } else if (entry.key == "rotation") {
            object.rotation_ = entry.number();
        } else if (entry.key == "scale") {
            object.scale_ = entry.vec2();
        } else if (entry.key == "size") {
            object.size = entry.vec2();
        } else if (entry.key == "children") {
            for (const Node& child : entry.map())
                build(child, child.key, objects, definitions).set_parent(&object);
        } else if (const ComponentClass* component_class = ComponentClass::named(entry.key)) {
            object.attach(component_class->create());
        } else {
            entry.fail("unknown component class");
        }
    }
    return object;
}

Template::Objects Template::copy() const {
    root();
    Objects copies;
    const auto copy_of = [&copies](const Object& original) {
        auto copy = std::make_unique<Object>(original.name_);
        copy->tag_ = original.tag_;
        copy->layer = original.layer;
        copy->shown_ = original.shown_;
        copy->local_position_ = original.local_position_;
        copy->rotation_ = original.rotation_;
        copy->scale_ = original.scale_;
        copy->size = original.size;
        // The parent's copy is already in the list, since parents come first, and the pattern's
        // ids are still indexes because it never enters the world.
        if (original.parent_) copy->set_parent(copies[original.parent_->id_].get());
        for (const auto& component : original.components_) {
            copy->attach(ComponentClass::of(*component)->copy(*component));
        }
        return copy;
    };
    for (const auto& original : pattern_) copies.push_back(copy_of(*original));

    FieldList fields;
    for (const auto& object : copies) {
        for (const auto& component : object->components_) component->list_fields(fields);
    }
    // Copied fields may still refer to objects of the pattern. Relinking waits until all copies
    // exist, because a field may refer to an object later in the list.
    for (const Field& field : fields.all()) field.relink({copies});
    return copies;
}

}  // namespace hedgerow

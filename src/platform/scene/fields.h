#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/content/library.h"
#include "platform/core/handle.h"

namespace hedgerow {

class Component;
class Object;
class Template;

/// What a field holds, for showing: enumerations and assets by name, references as object ids.
struct Value {
    std::variant<std::monostate, bool, int, float, std::string, std::vector<Value>> held;
};

/// Turns the names in a field's text into the things they stand for, or fails on the node.
class Resolver {
public:
    virtual Object& object(const Node& name) const = 0;
    const Template& template_named(const Node& name) const;
    const Library& library() const;

protected:
    ~Resolver() = default;
};

/// The objects of a fresh copy, in the order of their originals in the template.
struct Twins {
    std::span<const std::unique_ptr<Object>> copies;

    Object* of(const Object& original) const;
    Component* of(const Component& original) const;
};

/// How a field of type T is read from content and shown. One that refers to objects also has `relink`.
template <class T>
struct Codec;

/// A component's field, whatever its type.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& value) : name_(name), address_(&value), operations_(&operations_of<T>) {}

    std::string_view name() const { return name_; }
    void read(const Node& node, const Resolver& resolver) const {
        operations_->read(address_, node, resolver);
    }
    Value show() const { return operations_->show(address_); }
    /// Points references into a template at the same places in its copy.
    void relink(const Twins& twins) const { operations_->relink(address_, twins); }

private:
    struct Operations {
        void (*read)(void*, const Node&, const Resolver&);
        Value (*show)(const void*);
        void (*relink)(void*, const Twins&);
    };

    template <class T>
    static constexpr Operations operations_of{
        [](void* field, const Node& node, const Resolver& resolver) {
            *static_cast<T*>(field) = Codec<T>::read(node, resolver);
        },
        [](const void* field) { return Codec<T>::show(*static_cast<const T*>(field)); },
        []([[maybe_unused]] void* field, [[maybe_unused]] const Twins& twins) {
            if constexpr (requires { &Codec<T>::relink; }) Codec<T>::relink(*static_cast<T*>(field), twins);
        }};

    std::string_view name_;
    void* address_;
    const Operations* operations_;
};

/// The fields of one component.
class FieldList {
public:
    /// `names` is comma-separated and must outlive the list.
    template <class... T>
    void add(std::string_view names, T&... values) {
        (append({take_name(names), values}), ...);
    }

    const Field* find(std::string_view name) const;
    const std::vector<Field>& all() const { return fields_; }

private:
    static std::string_view take_name(std::string_view& names);
    void append(const Field& field);

    std::vector<Field> fields_;
};

/// Lists the members that templates may set and playtest may read, after those of `Base`.
#define FIELDS(Base, ...)                          \
    void list_fields(FieldList& fields) override { \
        Base::list_fields(fields);                 \
        fields.add(#__VA_ARGS__, __VA_ARGS__);     \
    }

/// The same for a `list_fields` that is written out, as in a source file that knows the members' types.
#define ADD_FIELDS(list, ...) (list).add(#__VA_ARGS__, __VA_ARGS__)

template <class T, auto reader>
struct ScalarCodec {
    static T read(const Node& node, const Resolver&) { return (node.*reader)(); }
    static Value show(const T& value) { return {value}; }
};

template <>
struct Codec<bool> : ScalarCodec<bool, &Node::boolean> {};
template <>
struct Codec<int> : ScalarCodec<int, &Node::integer> {};
template <>
struct Codec<float> : ScalarCodec<float, &Node::number> {};
template <>
struct Codec<std::string> : ScalarCodec<std::string, &Node::text> {};

template <>
struct Codec<Vec2> {
    static Vec2 read(const Node& node, const Resolver&) { return node.vec2(); }
    static Value show(Vec2 value);
};

template <>
struct Codec<Color> {
    static Color read(const Node& node, const Resolver&) { return node.color(); }
    static Value show(Color value);
};

template <>
struct Codec<const Template*> {
    static const Template* read(const Node& node, const Resolver& resolver);
    static Value show(const Template* value);
};

template <Asset T>
struct Codec<const T*> {
    static const T* read(const Node& node, const Resolver& resolver) {
        return node.kind == Node::Kind::null ? nullptr : &resolver.library().get<T>(node);
    }
    static Value show(const T* asset) { return asset ? Value{asset->name} : Value{}; }
};

/// The position of the node's text among `names`; fails on any other text.
int index_of_name(const Node& node, std::span<const std::string_view> names);

/// An enumeration numbered from 0 is a field type once `names_of(E)` beside it lists its values' names.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static E read(const Node& node, const Resolver&) {
        return static_cast<E>(index_of_name(node, names_of(E{})));
    }
    static Value show(E value) { return {std::string(names_of(value)[static_cast<std::size_t>(value)])}; }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> read(const Node& node, const Resolver& resolver) {
        std::vector<T> values;
        for (const Node& item : node.list()) values.push_back(Codec<T>::read(item, resolver));
        return values;
    }
    static Value show(const std::vector<T>& values) {
        std::vector<Value> shown;
        for (const T& value : values) shown.push_back(Codec<T>::show(value));
        return {std::move(shown)};
    }
    static void relink([[maybe_unused]] std::vector<T>& values, [[maybe_unused]] const Twins& twins) {
        if constexpr (requires { &Codec<T>::relink; }) {
            for (T& value : values) Codec<T>::relink(value, twins);
        }
    }
};

}  // namespace hedgerow

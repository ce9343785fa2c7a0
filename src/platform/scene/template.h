#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace hedgerow {

/// The pattern of an object and its descendants, built from its definition on first use.
class Template {
public:
    /// The root first, every parent before its children.
    using Objects = std::vector<std::unique_ptr<Object>>;

    Template(const Library& library, const Node& definition) : library_(library), definition_(definition) {}

    const std::string& name() const { return definition_.at("name").text(); }
    /// It exists only to be extended, and may refer to objects that it does not hold.
    bool abstract() const;

    /// The pattern itself: it never runs, and what is written to it shows in every later copy.
    /// Throws a ContentError when the definition is faulty.
    Object& root() const;
    template <class T>
    T* get() const {
        return root().get<T>();
    }

    /// A copy that has not entered the world.
    Objects copy() const;

private:
    static Object& build(const Node& definition, const std::string& name, Objects& objects,
                         std::vector<const Node*>& definitions);

    const Library& library_;
    const Node& definition_;
    mutable Objects pattern_;
};

}  // namespace hedgerow

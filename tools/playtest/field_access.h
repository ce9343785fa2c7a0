#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "playtest/words.h"

namespace hedgerow {

/// A word of a command in the form in which fields read their values.
Node scalar_node(const std::string& field, std::string text);

/// The fields of all the object's components. Where a name repeats, `find` gives the first component's.
FieldList fields_of(const Object& object);

/// `FIELD=VALUE` words, checked as a whole so that writing them cannot fail half-way.
/// `x` and `y` set the position and `dx` shifts it.
class Assignments {
public:
    /// Takes all remaining words; throws unless each suits an object with the components of `model`.
    Assignments(Words& words, const Object& model);

    /// What they write into a whole-number field, if anything.
    std::optional<int> whole(std::string_view field) const;
    void write_to(Object& object) const;

private:
    std::vector<Node> values_;
    std::optional<float> x_;
    std::optional<float> y_;
    float dx_ = 0;
};

}  // namespace hedgerow

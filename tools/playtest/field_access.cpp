/*
 * Turns the VALUE half of `FIELD=VALUE` words into nodes that a component's fields can read, and
 * writes them into an object. A word may have several readings, so each is tried on a spare
 * component, and the first that the field takes is kept. All the refusing happens while
 * `Assignments` is built; `write_to` only replays the accepted nodes.
 */
#include "playtest/field_access.h"

#include "driver/driver.h"
#include "driver/refusal.h"

namespace hedgerow {
namespace {

/// Commands name objects by their ids.
class ById final : public Resolver {
public:
    Object& object(const Node& id) const override {
        Object* found = Driver::with_id(id.integer());
        if (!found) id.fail("there is no object with that id");
        return *found;
    }
};

// The value is parsed as a one-entry document, so that the node carries the field's name as its
// key: `size` and `[1, 2]` become `size: [1, 2]`.
Node list_node(const std::string& field, const std::string& yaml) {
    return Node::parse(field + ": " + yaml, "command").at(0).at(field);
}

/// What the text may mean, likeliest first: only the field knows its type.
std::vector<Node> readings_of(const std::string& field, std::string_view written) {
    // The plain text is among the readings whatever was written, so the list is never empty. `+5`
    // is tried as `+5`, then as `5`; `1,2` as that text, then as the list `[1,2]`. Quotes rule out
    // the null and list readings: `"null"` is just text.
    std::vector<Node> readings;
    if (written.starts_with('[')) readings.push_back(list_node(field, std::string(written)));
    if (written == "null" || written == "~") readings.push_back({.key = field, .file = "command", .line = 1});
    readings.push_back(scalar_node(field, unquoted(written)));
    if (written.starts_with('+')) readings.push_back(scalar_node(field, std::string(written.substr(1))));
    if (!written.starts_with('[') && written.find(',') != written.npos && !is_quoted(written)) {
        readings.push_back(list_node(field, fmt::format("[{}]", written)));
    }
    return readings;
}

/// A spare component of the class that has the field in `model`, on which a write can be tried.
std::unique_ptr<Component> spare_holder(const Object& model, std::string_view field) {
    for (const auto& component : model.components()) {
        FieldList fields;
        component->list_fields(fields);
        const ComponentClass* holder = ComponentClass::of(*component);
        if (holder && fields.find(field)) return holder->create();
    }
    refuse("'{}' has no field '{}'", model.name(), field);
}

Node accepted_reading(const Object& model, const std::string& field, std::string_view written) {
    const std::unique_ptr<Component> spare = spare_holder(model, field);
    FieldList fields;
    spare->list_fields(fields);
    // If no reading suits, the objection to the first is reported, since that is the likeliest
    // meaning. Trial writes land in the spare component, so `model` stays as it was.
    std::exception_ptr first_objection;
    for (const Node& reading : readings_of(field, written)) {
        try {
            fields.find(field)->read(reading, ById());
            return reading;
        } catch (const ContentError&) {
            if (!first_objection) first_objection = std::current_exception();
        }
    }
    std::rethrow_exception(first_objection);
}

}  // namespace

Node scalar_node(const std::string& field, std::string text) {
    return {
        .kind = Node::Kind::scalar, .key = field, .scalar = std::move(text), .file = "command", .line = 1};
}

FieldList fields_of(const Object& object) {
    FieldList fields;
    for (const auto& component : object.components()) component->list_fields(fields);
    return fields;
}

Assignments::Assignments(Words& words, const Object& model) {
    while (!words.empty()) {
        const std::string_view word = words.raw("FIELD=VALUE");
        // The first `=` splits the word, so the value may itself contain more of them.
        const std::size_t sign = word.find('=');
        if (sign == word.npos) refuse("expected FIELD=VALUE, not '{}'", word);
        const std::string field(word.substr(0, sign));
        const std::string_view written = word.substr(sign + 1);
        if (field == "x") {
            x_ = Words(written).number(field);
        } else if (field == "y") {
            y_ = Words(written).number(field);
        } else if (field == "dx") {
            dx_ = Words(written).number(field);
        } else {
            values_.push_back(accepted_reading(model, field, written));
        }
    }
}

// The last of several assignments counts, as in `write_to`, where later values overwrite earlier
// ones.
std::optional<int> Assignments::whole(std::string_view field) const {
    std::optional<int> last;
    for (const Node& value : values_) {
        if (value.key == field) last = value.integer();
    }
    return last;
}

// The object must have the fields of the model against which the words were checked.
void Assignments::write_to(Object& object) const {
    const FieldList fields = fields_of(object);
    for (const Node& value : values_) fields.find(value.key)->read(value, ById());
    if (!x_ && !y_ && dx_ == 0) return;
    const Vec2 old = object.position();
    // `dx` is added to the new x if there is one: from x = 100, `dx=20` gives 120, while `x=50
    // dx=20` gives 70.
    object.set_position({x_.value_or(old.x) + dx_, y_.value_or(old.y)});
}

}  // namespace hedgerow

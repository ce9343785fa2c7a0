/*
 * Turns one line of text into a call on the running game and its result into one line of JSON. The
 * first word picks a handler from a table; the handler takes its arguments from the rest of the
 * line, from left to right, and acts through the driver or the game's global services. Handlers
 * report trouble by throwing, and that becomes an answer with an "error" entry. The state they
 * work on is the game's own, so the effects of one line are there for the next.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "autoplay/autoplay.h"
#include "driver/driver.h"
#include "driver/refusal.h"
#include "platform/core/log.h"
#include "platform/graphics/draw_order.h"
#include "platform/sdl/screenshot.h"
#include "platform/ui/hit_test.h"
#include "playtest/field_access.h"

namespace hedgerow {
namespace {

using Json = nlohmann::ordered_json;

/// Gives each type of value its form in an answer.
struct AsJson {
    Json operator()(std::monostate) const { return nullptr; }
    // Catches the types without an overload of their own; a float prefers the exact overload
    // below.
    Json operator()(const auto& plain) const { return plain; }
    /// With the fewest digits that tell the float apart. JSON has no number for "inf" and "nan".
    Json operator()(float number) const {
        const std::string shortest = fmt::to_string(number);
        // Going through text avoids the digits that widening adds: 0.1f would otherwise be written
        // as 0.10000000149011612, but "0.1" read as a double stays 0.1.
        return std::isfinite(number) ? Json(*parse_number<double>(shortest)) : Json(shortest);
    }
    // Visits with this same object, so lists of values nest to any depth.
    Json operator()(const Value& value) const { return std::visit(*this, value.held); }
    Json operator()(const std::vector<Value>& values) const {
        Json list = Json::array();
        for (const Value& value : values) list.push_back((*this)(value));
        return list;
    }
};
constexpr AsJson as_json;

Json progress() {
    return {{"scene", world().scene_name()}, {"errors", errors_logged()}};
}

Object& take_object(Words& words) {
    const int id = words.whole("ID");
    Object* object = Driver::with_id(id);
    if (!object) refuse("there is no object {}", id);
    return *object;
}

const Unit* take_unit(Words& words) {
    const Object& object = take_object(words);
    const auto* unit = object.get<Unit>();
    if (!unit) refuse("'{}' is not a unit", object.name());
    return unit;
}

// The position of the word in names_of is cast to the enumerator, so the names must stand in the
// enumeration's order: "naive" is at 1, which is Style::naive. The value passed to names_of just
// selects the overload.
template <class Enumeration>
Enumeration take_enumerator(Words& words, const std::string& what) {
    return static_cast<Enumeration>(
        index_of_name(scalar_node(what, words.text(what)), names_of(Enumeration{})));
}

Json run(Driver& driver, Words& words) {
    const float seconds = words.number("SECONDS");
    words.end();
    driver.run(seconds);
    return progress();
}

Json load(Driver& driver, Words& words) {
    driver.load(unquoted(words.rest("SCENE")));
    return progress();
}

// The narrowest type that fits wins: 3 is stored as an int and 3.5 as a float. The text is tested
// with its quotes still on, so a quoted "3" is stored as a string.
void write_setting(const std::string& key, std::string_view written) {
    if (const auto whole = parse_number<int>(written)) {
        settings().set_int(key, *whole);
    } else if (const auto number = parse_number<float>(written)) {
        settings().set_float(key, *number);
    } else {
        settings().set_string(key, unquoted(written));
    }
    settings().commit();
}

Json store(Driver&, Words& words) {
    const std::string key = words.text("KEY");
    // A key alone just reads. After a write the value is read back, so the answer shows what the
    // settings now hold, or null for a key they lack.
    if (!words.empty()) write_setting(key, words.rest("VALUE"));
    const Settings::Stored* stored = settings().find(key);
    return {{"value", stored ? std::visit(as_json, *stored) : Json()}};
}

Json widgets(Driver&, Words& words) {
    words.end();
    Json list = Json::array();
    for (const WidgetInfo& widget : visible_widgets()) {
        const Vec2 corner = widget.rect.min;
        const Vec2 size = widget.rect.size();
        list.push_back({{"name", widget.name},
                        {"text", widget.text},
                        {"enabled", widget.enabled},
                        {"rect", {as_json(corner.x), as_json(corner.y), as_json(size.x), as_json(size.y)}}});
    }
    return {{"widgets", list}};
}

Json tap(Driver& driver, Words& words) {
    const std::string_view target = words.rest("NAME or ROW COLUMN");
    // Reads the same text a second time as a cell. "2 3" is row 2, column 3, but "2" alone and "2
    // 3 4" do not give two whole numbers and so are taken as a widget's name.
    Words cell(target);
    const std::optional<int> row = parse_number<int>(cell.raw("ROW"));
    const std::optional<int> column = cell.empty() ? std::nullopt : parse_number<int>(cell.rest("COLUMN"));
    if (row && column) {
        driver.tap(*row, *column);
    } else {
        driver.tap(unquoted(target));
    }
    return progress();
}

Json place(Driver&, Words& words) {
    const std::string pattern = words.text("TEMPLATE");
    const int row = words.whole("ROW");
    const int column = words.whole("COLUMN");
    // Parsed against the template before anything is spawned, so a list that is rejected here
    // leaves no unit behind.
    const Assignments assignments(words, world().template_named(pattern).root());
    // The side is passed on early because it decides where the unit stands and which way it faces.
    // The remaining values are written afterwards and can override what the placing set.
    Object& unit = Driver::place(pattern, row, column, assignments.whole("判断_阵营"))->object();
    assignments.write_to(unit);
    return {{"id", unit.id()}};
}

Json find(Driver&, Words& words) {
    Json ids = Json::array();
    for (const Object* object : Driver::find(unquoted(words.rest("CLASS")))) ids.push_back(object->id());
    return {{"ids", ids}};
}

Json get(Driver&, Words& words) {
    const Object* object = Driver::with_id(words.whole("ID"));
    // A missing object is an answer here and not an error, so a caller can ask whether a unit is
    // still there.
    if (!object) return {{"exists", false}};

    Json shown{{"exists", true}, {"x", as_json(object->position().x)}, {"y", as_json(object->position().y)}};
    const FieldList fields = fields_of(*object);
    if (words.empty()) {
        // emplace keeps an entry that exists, so a field named "x" cannot replace the position.
        for (const Field& field : fields.all())
            shown.emplace(std::string(field.name()), as_json(field.show()));
    }
    while (!words.empty()) {
        const std::string name = words.text("FIELD");
        // Skips repeated names, and also lets "x", "y" and "exists" be asked for although they
        // need not be fields.
        if (shown.contains(name)) continue;
        const Field* field = fields.find(name);
        if (!field) refuse("'{}' has no field '{}'", object->name(), name);
        shown[name] = as_json(field->show());
    }
    return shown;
}

Json set(Driver&, Words& words) {
    Object& object = take_object(words);
    if (words.empty()) refuse("FIELD=VALUE is missing");
    // The assignments are read in full before the first is written, so a list that fails to parse
    // changes nothing.
    Assignments(words, object).write_to(object);
    return Json::object();
}

Json hit(Driver&, Words& words) {
    const auto* unit = take_unit(words);
    const float amount = words.number("AMOUNT");
    // The words are read in separate statements because C++ does not fix the order in which a
    // call's arguments are evaluated, and each read uses up the next word.
    const auto attack = take_enumerator<伤害_攻击类型>(words, "ATTACK");
    const auto element = take_enumerator<伤害_属性类型>(words, "ELEMENT");
    const auto ammunition = take_enumerator<伤害_弹药类型>(words, "AMMUNITION");
    words.end();
    Driver::hit(unit, amount, attack, element, ammunition);
    return Json::object();
}

Json status(Driver&, Words& words) {
    const auto* unit = take_unit(words);
    const std::string name = words.text("NAME");
    const float seconds = words.number("SECONDS");
    words.end();
    Driver::status(unit, name, seconds);
    return Json::object();
}

Json call_back(Driver&, Words& words) {
    if (!words.empty()) {
        // The braces matter: a braced list is evaluated from left to right, so the object, the
        // method and the argument are read in that order.
        host_callbacks().post({words.text("OBJECT"), words.text("METHOD"),
                               words.empty() ? "" : unquoted(words.rest("ARGUMENT"))});
        // Answers that were already waiting go first, so that they cannot undo this one.
        host_callbacks().deliver();
        // No frame runs here, so pending objects are started and settings are committed by hand.
        world().start_pending();
        settings().commit();
    }
    return {{"calls", host().calls()}};
}

Json play(Driver& driver, Words& words) {
    const auto style =
        words.empty() ? autoplay::Style::reference : take_enumerator<autoplay::Style>(words, "STYLE");
    // Seconds can be given only after a style; once a style is there, they are required.
    const float longest = words.empty() ? autoplay::longest_battle : words.number("SECONDS");
    words.end();
    const autoplay::Outcome outcome = autoplay::play(driver, style, longest);
    // The result's number serves as the index, so the names have to follow the order of the
    // enumeration.
    return {{"result", names_of(outcome.result)[static_cast<int>(outcome.result)]},
            {"seconds", as_json(outcome.seconds)}};
}

Json screenshot(Driver&, Words& words) {
    save_screenshot(unquoted(words.rest("FILE")), draw_world);
    return Json::object();
}

// A new command needs a function of this signature and an entry here. The key is the word that is
// typed, which may differ from the function's name, as "host" does.
const std::map<std::string_view, Json (*)(Driver&, Words&)> commands{
    {"run", run},
    {"load", load},
    {"store", store},
    {"widgets", widgets},
    {"tap", tap},
    {"place", place},
    {"find", find},
    {"get", get},
    {"set", set},
    {"hit", hit},
    {"status", status},
    {"host", call_back},
    {"autoplay", play},  // the reference player, a tool beside the game
    {"screenshot", screenshot},
};

// Catches whatever a handler throws as a standard exception, so a bad line does not end the
// session and the next one can be answered.
Json carry_out(Driver& driver, std::string_view line) {
    try {
        Words words(line);
        const std::string_view name = words.raw("the command");
        const auto command = commands.find(name);
        if (command == commands.end()) refuse("there is no command '{}'", name);
        return command->second(driver, words);
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

std::string answer(Driver& driver, std::string_view line) {
    // An indent of -1 keeps the answer on one line, and non-ASCII names stay readable as UTF-8.
    // Invalid bytes are replaced, as dump would otherwise throw here, outside the try block.
    return carry_out(driver, line).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace hedgerow

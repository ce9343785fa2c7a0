#include "battlefield/saved_lawn.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "battlefield/cards_and_grid.h"
#include "battlefield/unit_record.h"
#include "platform/core/log.h"
#include "platform/core/notices.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"

namespace hedgerow {
namespace {

constexpr std::string_view count_key = "无尽存档_单位数";
constexpr std::string_view unit_key_prefix = "无尽存档_";
// No real run comes near either limit, so a save beyond them has been damaged.
constexpr int most_units = 20000;
constexpr Box plausible_places = Box::around({}, {200, 200});

/// The stored keys of the unit with one index.
class SavedUnit {
public:
    explicit SavedUnit(int index) : index_(index) {}

    /// Whether the save holds this unit, even as one that was left out.
    bool stored() const { return settings().find(key("单位种类")); }
    std::string kind() const { return settings().get_string(key("单位种类")); }
    void set_kind(const std::string& kind) const { settings().set_string(key("单位种类"), kind); }

    void write(std::string_view name, int value) const { settings().set_int(key(name), value); }
    void write(std::string_view name, bool value) const { write(name, value ? 1 : 0); }
    void write(std::string_view name, float value) const { settings().set_float(key(name), value); }

    void read(std::string_view name, int& value) const { value = settings().get_int(key(name)); }
    void read(std::string_view name, bool& value) const { value = settings().get_int(key(name)) == 1; }
    void read(std::string_view name, float& value) const { value = settings().get_float(key(name)); }

    /// A coordinate that is stored but unreadable lies nowhere.
    Vec2 position() const { return {coordinate("单位x"), coordinate("单位y")}; }

private:
    std::string key(std::string_view name) const {
        return fmt::format("{}{}{}", unit_key_prefix, name, index_);
    }

    float coordinate(std::string_view name) const {
        const bool stored = settings().find(key(name));
        return stored ? settings().get_float(key(name), std::numeric_limits<float>::quiet_NaN()) : 0;
    }

    int index_;
};

/// What is kept of a unit besides its kind and position; all else comes from its template again.
void for_each_kept_field(Unit& unit, auto visit) {
    visit("单位阵营", unit.判断_阵营);
    visit("单位初始x", unit.初始位置.x);
    visit("单位初始y", unit.初始位置.y);
    visit("单位方向", unit.判断_前进方向);
    visit("单位生命值", unit.生命值_当前值);
    visit("单位防具值", unit.防具_当前值);
    visit("单位宇宙能量", unit.宇宙能量_当前值);
    visit("状态_豌豆教父BUFF", unit.状态_豌豆教父BUFF);
    visit("状态_贪食茄贡品", unit.状态_贪食茄贡品);
    visit("状态_蛇草头", unit.状态_蛇草头);
    visit("特性_使用咖啡豆", unit.特性_使用咖啡豆);
    visit("状态_无法移动", unit.状态_无法移动);
}

void save_unit(const Object& object, const SavedUnit& saved) {
    Unit* unit = object.get<Unit>();
    if (!unit || unit->特性_非实体单位 || unit->spent || object.doomed()) return saved.set_kind("");
    saved.set_kind("Obj_" + unit->标签);
    saved.write("单位x", object.position().x);
    saved.write("单位y", object.position().y);
    for_each_kept_field(*unit, [&](std::string_view name, auto value) { saved.write(name, value); });
}

/// The index that a unit's key ends in. No other key of the endless save ends in a digit.
std::optional<int> unit_index(std::string_view key) {
    const std::size_t digits = key.find_last_not_of("0123456789") + 1;
    if (digits == key.size()) return std::nullopt;
    int index = 0;
    const bool fits = std::from_chars(key.data() + digits, key.data() + key.size(), index).ec == std::errc{};
    return fits ? index : std::numeric_limits<int>::max();
}

/// Removes what is stored of the units at `first` and beyond, which an older, larger lawn left behind.
void forget_units_from(int first) {
    for (const std::string& key : settings().keys_beginning(unit_key_prefix)) {
        const std::optional<int> index = unit_index(key);
        if (index && *index >= first) settings().erase(key);
    }
}

void report_damage(const std::string& detail) {
    log_error("endless save: {}", detail);
    notices().post("无尽存档有一部分已损坏，其余内容已经恢复。");
}

void restore_unit(const SavedUnit& saved) {
    const std::string kind = saved.kind();
    if (kind.empty()) return;
    const Template* pattern = world().find_template(kind);
    if (!pattern || pattern->abstract() || !pattern->get<Unit>()) {
        return report_damage(fmt::format("'{}' is no kind of unit and is left out", kind));
    }
    const Vec2 position = saved.position();
    if (!plausible_places.contains(position)) {
        return report_damage(fmt::format("'{}' at ({}, {}) is far off the lawn and is left out", kind,
                                         position.x, position.y));
    }

    Unit& unit = *spawn<Unit>(pattern, position);
    for_each_kept_field(unit, [&](std::string_view name, auto& value) { saved.read(name, value); });
    if (unit.状态_豌豆教父BUFF > 0) unit.grant_godfather_bonus();
    if (unit.状态_贪食茄贡品 > 0) unit.生命值_上限值 += tribute_health;
    unit.无尽创建 = true;
}

}  // namespace

void save_lawn() {
    int count = 0;
    for (const Object* object : world().tagged(unit_tag)) save_unit(*object, SavedUnit(count++));
    settings().set_int(count_key, count);
    forget_units_from(count);
}

void restore_lawn() {
    int count = settings().get_int(count_key);
    if (count > most_units) {
        report_damage(fmt::format("it claims {} units; only the first {} are read", count, most_units));
        count = most_units;
    }
    int missing = 0;
    for (int index = 0; index < count; ++index) {
        const SavedUnit saved(index);
        if (saved.stored()) {
            restore_unit(saved);
        } else {
            ++missing;
        }
    }
    if (missing > 0)
        report_damage(fmt::format("it claims {} units, of which {} are not stored", count, missing));
}

}  // namespace hedgerow

/*
 * Plays the game by drawing weighted random actions, each followed by a few frames and a check of
 * the world. The choices here come from `chance_`, which is seeded once and carries on through
 * restarts. Actions go through the driver, the input, the settings or the world's objects, and
 * what they do is counted in `tally_`. Values written into the save are reported to the
 * `Meddling`, so that the errors they cause can be told from real ones.
 */
#include "random_play/random_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "platform/core/log.h"
#include "platform/graphics/painter.h"
#include "platform/host/host_callbacks.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"
#include "platform/ui/popup_controls.h"

namespace hedgerow {
namespace {

/// More than this many units and the player stops adding its own, so that a run stays a battle.
constexpr int crowded = 250;
/// A world this large has stopped cleaning up after itself.
constexpr std::size_t runaway_objects = 40'000;

/// What a careless or curious player might leave in a number field.
constexpr std::string_view odd_numbers[] = {
    "",    "abc",  "0",      "-0",    "-5",      "1e38",   "-1e38", "3.4e38", "1e39", "nan",
    "inf", "-inf", "0.0001", "1e-45", "9999999", "-99999", "100",   "50",     "1.5",  " 12 ",
    "+7",  "--1",  "1.2.3",  ".",     "-",       "0x10",   "１２",  "200%",   "2e9",  "-2147483648",
};

/// What a keyboard might send; the fields take only some of it.
constexpr std::string_view typed_texts[] = {"1", "0", "-", ".", "9", "e", "x", "38", "中", " ", "5.5", "-1"};

/// The keys that the game stores; of a saved unit's keys, those of the first unit.
constexpr std::string_view stored_keys[] = {
    "无尽存档",
    "无尽存档_阳光",
    "无尽存档_单位数",
    "无尽_当前波数",
    "无尽_存档波数",
    "无尽_最大波数",
    "无尽存档_霸王蕉",
    "无尽模式_卡槽1",
    "无尽模式_卡槽9",
    "无尽存档_单位种类0",
    "无尽存档_单位x0",
    "无尽存档_单位y0",
    "无尽存档_单位阵营0",
    "无尽存档_单位方向0",
    "无尽存档_单位生命值0",
    "无尽存档_状态_蛇草头0",
    "无尽存档_单位宇宙能量0",
    "音效量",
    "Coin",
    "shop0",
    "shop7",
    "SandBoxUnLock",
    "YinSi",
    "isblack",
    "关卡",
};

/// Values that a damaged or meddled-with save might hold, of every stored type.
const Settings::Stored odd_values[] = {
    0,
    1,
    -1,
    2'000'000'000,
    std::numeric_limits<int>::min(),
    std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(),
    1e38f,
    -0.5f,
    std::string(),
    std::string("abc"),
    std::string("Obj_../../../settings.db"),
    std::string("场景_主界面"),
    std::string("Obj_向日葵"),
};

// A call that the host might make: the method looked for among the objects, and the text passed to
// it.
struct HostAnswer {
    std::string_view method;
    std::string_view argument;
};

constexpr HostAnswer host_answers[] = {
    {"ShiledCallBack", "1"}, {"ShiledCallBack", "0"}, {"ShiledCallBack", ""},    {"InitGv", "1"},
    {"InitGv", "0"},         {"CoinCallBack", ""},    {"GameVideoCallBack", ""},
};

// 1 and 2 are listed twice, so that they come up more often than a standstill.
constexpr float game_speeds[] = {0, 1, 1, 2, 2};

}  // namespace

// Gathers from the templates what the actions later choose from, so the driver must have set up
// the world first. Abstract templates are passed over. Each unit is listed once for side 1 and
// once for side 2, and the shuffle makes the order in which `place_units` goes through them depend
// on the seed.
RandomPlayer::RandomPlayer(Driver& driver, GameOptions options, std::uint64_t seed, Meddling& meddling)
    : driver_(driver), options_(std::move(options)), meddling_(meddling), chance_(seed) {
    for (const auto& [name, pattern] : world().templates()) {
        if (pattern.abstract()) continue;
        if (name.starts_with(World::scene_prefix)) scenes_.push_back(name);
        // What follows the prefix is the level's name, in the form in which `change_scene` stores
        // it.
        if (name.starts_with("刷怪器_")) levels_.push_back(name.substr(std::string_view("刷怪器_").size()));
        if (name.starts_with("Obj_") && pattern.get<Unit>()) {
            for (int side : {1, 2}) kinds_.emplace_back(name, side);
        }
    }
    std::ranges::shuffle(kinds_, chance_);
}

// The last step is played to its end, so a little more than `seconds` may pass.
void RandomPlayer::play(double seconds) {
    const double end = tally_.seconds + seconds;
    while (tally_.seconds < end) step();
}

void RandomPlayer::step() {
    using Action = void (RandomPlayer::*)();
    // The weights count only against the others in the same column, which add up to 109 on a lawn
    // and 87 elsewhere. Tapping a widget thus has 24 chances in 109 or 50 in 87. A weight of 0
    // rules the action out there.
    struct Weighted {
        Action action;
        int on_a_lawn;
        int elsewhere;
    };
    static constexpr Weighted actions[] = {
        {&RandomPlayer::tap_a_widget, 24, 50},        {&RandomPlayer::tap_a_cell, 14, 2},
        {&RandomPlayer::tap_anywhere, 5, 5},          {&RandomPlayer::drag, 3, 5},
        {&RandomPlayer::press_a_key, 4, 4},           {&RandomPlayer::type_something, 4, 2},
        {&RandomPlayer::fill_a_number_field, 6, 0},   {&RandomPlayer::place_units, 20, 0},
        {&RandomPlayer::plant_with_odd_values, 6, 0}, {&RandomPlayer::change_speed, 5, 0},
        {&RandomPlayer::begin_the_battle, 4, 0},      {&RandomPlayer::wait, 8, 4},
        {&RandomPlayer::change_scene, 2, 8},          {&RandomPlayer::answer_for_the_host, 2, 3},
        {&RandomPlayer::start_a_new_run, 1, 2},       {&RandomPlayer::meddle_with_the_save, 1, 2},
    };
    const bool on_a_lawn = Mannger_游戏管理器::GetMannger;
    const auto weight = [on_a_lawn](const Weighted& entry) {
        return on_a_lawn ? entry.on_a_lawn : entry.elsewhere;
    };
    int total = 0;
    for (const Weighted& entry : actions) total += weight(entry);
    int drawn = below(total);
    for (const Weighted& entry : actions) {
        // Takes weights off the drawn number until it falls below zero. On a lawn, 30 becomes 6
        // after the first entry and -8 after the second, which picks `tap_a_cell`. An entry of
        // weight 0 leaves the number as it was and so is never picked.
        if ((drawn -= weight(entry)) >= 0) continue;
        // Counted before the call, so a request that the driver turns down counts as well.
        ++tally_.actions;
        try {
            (this->*entry.action)();
        } catch (const std::invalid_argument&) {
            // The driver turned the request down, as the game would have ignored it.
        }
        break;
    }
    run_frames(1 + below(20));
    // `run_frames` stops early when the game asks to quit; a new run then lets the play go on to
    // its full time.
    if (world().quit_requested()) start_a_new_run();
}

// Hashes the scene's name and, in the world's order, each object's id, name and position, with
// health, armour and state for units. The exact bytes of the numbers go in, so the smallest
// difference in a position changes the result.
std::uint64_t RandomPlayer::fingerprint() {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    const auto add = [&hash](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3;
    };
    const auto add_text = [&](std::string_view text) {
        for (const char letter : text) add(letter);
        // The closing zero marks where a text ends; without it "ab" then "c" would hash like "a"
        // then "bc".
        add('\0');
    };
    add_text(world().scene_name());
    for (const auto& object : world().objects()) {
        add(object->id());
        add_text(object->name());
        add(object->position());
        if (const auto* unit = object->get<Unit>()) {
            add(unit->生命值_当前值);
            add(unit->防具_当前值);
            add_text(unit->状态机_状态);
        }
    }
    return hash;
}

void RandomPlayer::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        driver_.run_frames();
        tally_.seconds += frame_time;
        // Battle time is the part of the game time spent on a lawn with the game not at a
        // standstill.
        if (Mannger_游戏管理器::GetMannger && game_speed() > 0) tally_.battle_seconds += frame_time;
        // Leaves without checking the world, as the run is over.
        if (world().quit_requested()) return;
    }
    check_the_world();
}

void RandomPlayer::check_the_world() {
    // The count is taken after each batch of frames, so `most_units` can miss a peak between two
    // checks.
    const int units = static_cast<int>(world().tagged(unit_tag).size());
    tally_.most_units = std::max(tally_.most_units, units);
    if (world().objects().size() > runaway_objects) {
        fault(fmt::format("{} objects in '{}'", world().objects().size(), world().scene_name()));
    }
    for (const auto& object : world().objects()) {
        const auto* unit = object->get<Unit>();
        // Doomed objects are about to go, so their positions no longer matter.
        if (!unit || object->doomed()) continue;
        const Vec2 at = object->position();
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
            fault(fmt::format("'{}' stands at ({}, {})", object->name(), at.x, at.y));
        }
    }
}

// Records each text once, so a unit that stays out of place does not fill the log at every check.
// The logged line also reaches the `ErrorSorter` of the run.
void RandomPlayer::fault(std::string what) {
    if (std::ranges::find(tally_.faults, what) != tally_.faults.end()) return;
    log_error("random play: {}", what);
    tally_.faults.push_back(std::move(what));
}

void RandomPlayer::tap_a_widget() {
    std::vector<WidgetInfo> widgets = visible_widgets();
    std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.enabled; });
    // Returns before the count below, because `tap_anywhere` counts its own tap.
    if (widgets.empty()) return tap_anywhere();
    ++tally_.taps;
    driver_.tap(*any_of(widgets).object);
}

void RandomPlayer::tap_a_cell() {
    ++tally_.taps;
    driver_.tap(1 + below(6), 1 + below(9));
}

void RandomPlayer::tap_anywhere() {
    ++tally_.taps;
    driver_.tap_at({static_cast<float>(below(static_cast<int>(screen_size.x))),
                    static_cast<float>(below(static_cast<int>(screen_size.y)))});
}

// Runs a frame after the press and after each move, so that the game sees them one by one. These
// frames go straight to the driver and are not added to the tally's seconds. The wheel may turn
// while the pointer is still down, and the drag ends either with a release or with the pointer
// leaving the window.
void RandomPlayer::drag() {
    const auto point = [this] {
        return Vec2{static_cast<float>(below(static_cast<int>(screen_size.x))),
                    static_cast<float>(below(static_cast<int>(screen_size.y)))};
    };
    input().pointer_down(point());
    driver_.run_frames();
    for (int moves = 1 + below(5); moves > 0; --moves) {
        input().pointer_move(point());
        driver_.run_frames();
    }
    if (below(4) == 0) input().wheel(static_cast<float>(below(7) - 3));
    below(2) ? input().pointer_up(point()) : input().pointer_leave();
}

void RandomPlayer::press_a_key() {
    constexpr Key keys[] = {Key::escape, Key::space, Key::backspace};
    input().key_down(any_of(keys));
}

void RandomPlayer::type_something() {
    input().type(std::string(any_of(typed_texts)));
}

void RandomPlayer::fill_a_number_field() {
    std::vector<InputField*> fields;
    for (const auto& object : world().objects()) {
        if (auto* field = object->get<InputField>()) fields.push_back(field);
    }
    if (fields.empty()) return;
    // Sets the text directly, so it can hold what the field would not accept from the keyboard.
    any_of(fields)->text = any_of(odd_numbers);
}

// Follows the order of a player in the sandbox: choose a card, change up to four number fields,
// then tap a cell to plant. The same field may be drawn more than once, and the last text stays.
void RandomPlayer::plant_with_odd_values() {
    if (!Mannger_UI管理器::GetMannger || !level_ui().沙盒模式) return;
    std::vector<WidgetInfo> cards = visible_widgets();
    std::erase_if(cards,
                  [](const WidgetInfo& card) { return !card.enabled || !card.name.starts_with("卡槽_"); });
    if (cards.empty()) return;
    driver_.tap(*any_of(cards).object);
    for (int count = 1 + below(4); count > 0; --count) fill_a_number_field();
    tap_a_cell();
}

void RandomPlayer::place_units() {
    // The units are counted anew before each placing, so the limit also holds within a batch.
    for (int count = 1 + below(4); count > 0 && std::ssize(world().tagged(unit_tag)) < crowded; --count) {
        const auto& [kind, side] = kinds_[next_kind_];
        Driver::place(kind, 1 + below(6), 1 + below(9), side);
        // Going round the shuffled list places every kind on both sides before any repeats. The
        // place in the list is kept across restarts.
        next_kind_ = (next_kind_ + 1) % kinds_.size();
        ++tally_.units_placed;
    }
}

void RandomPlayer::change_speed() {
    if (!Mannger_游戏管理器::GetMannger) return;
    game_manager().游戏属性_游戏速度 = any_of(game_speeds);
}

void RandomPlayer::begin_the_battle() {
    if (!Mannger_UI管理器::GetMannger || level_ui().开始战斗) return;
    // The cards are looked up again for each tap, since a tap can change which are enabled. The
    // limit of 20 ends the loop even if some card stays enabled throughout.
    for (int tries = 0; tries < 20; ++tries) {
        std::vector<WidgetInfo> cards = visible_widgets();
        std::erase_if(
            cards, [](const WidgetInfo& card) { return !card.enabled || !card.name.starts_with("卡槽_"); });
        if (cards.empty()) break;
        driver_.tap(*any_of(cards).object);
    }
    driver_.tap("开始战斗");
}

void RandomPlayer::wait() {
    // From 60 to 1200 frames, in steps of 60, all within one action.
    run_frames(60 * (1 + below(20)));
}

void RandomPlayer::change_scene() {
    ++tally_.scenes;
    const std::string& scene = any_of(scenes_);
    // As the level choice would, mostly, and so no meddling; sometimes whatever was stored before is kept.
    if (below(3) != 0 && !levels_.empty()) settings().set_string("关卡", any_of(levels_));
    // The level is stored before this, so that the scene finds it when it loads.
    driver_.load(scene);
}

void RandomPlayer::answer_for_the_host() {
    const HostAnswer& answer = any_of(host_answers);
    // Only the first object that has the method gets the answer; if none has it, nothing is
    // posted.
    for (const auto& object : world().objects()) {
        if (!object->receives(answer.method)) continue;
        host_callbacks().post(
            {std::string(object->name()), std::string(answer.method), std::string(answer.argument)});
        return;
    }
}

void RandomPlayer::meddle_with_the_save() {
    const std::string key(any_of(stored_keys));
    const Settings::Stored& value = any_of(odd_values);
    // Noted before the value is stored, so that an error logged during the storing is already
    // explained.
    meddling_.wrote(key, value);
    if (const int* whole = std::get_if<int>(&value)) return settings().set_int(key, *whole);
    if (const float* number = std::get_if<float>(&value)) return settings().set_float(key, *number);
    // Neither whole number nor float, so the value must be a text; `std::get` would throw on any
    // other type.
    settings().set_string(key, std::get<std::string>(value));
}

// Errors that the meddling explains do not fail a run.
bool went_wrong(const RandomPlayer::Tally& tally, const ErrorSorter& errors) {
    return !tally.faults.empty() || !errors.unexplained().empty();
}

// Starts the game again with the same options, and so with the same seed and profile: what was
// stored remains. The tally and `chance_` carry on, so the player does not repeat its earlier
// choices.
void RandomPlayer::start_a_new_run() {
    ++tally_.restarts;
    driver_.start(options_);
    run_frames(1);
}

}  // namespace hedgerow

/*
 * Keeps an endless run in the settings between scenes: the current, saved and best waves, the sun,
 * the picked cards and whether a saved lawn exists. 无尽保存数据() advances the wave and stores it with
 * the lawn; 无尽下一波() then loads the stage that belongs to the stored wave, and 无尽继续游戏() does the
 * same after going back to the saved wave. Waves are read through stored_wave(), which replaces a
 * damaged value with the other stored wave.
 */
#include "battlefield/endless.h"

#include <algorithm>

#include "battlefield/advertising.h"
#include "battlefield/cards_and_grid.h"
#include "battlefield/level_ui.h"
#include "battlefield/saved_lawn.h"
#include "battlefield/spawner.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"
#include "platform/ui/widgets.h"

namespace hedgerow {
namespace {

constexpr int stored_picks = 9;
// Lies outside the grid's indices, which start at 0, so an empty place cannot match a card.
constexpr int no_pick = -1;

constexpr std::string_view wave_key = "无尽_当前波数";
constexpr std::string_view saved_wave_key = "无尽_存档波数";
constexpr std::string_view best_wave_key = "无尽_最大波数";
/// Each wave adds a tenth of a stage's own zombies; by this one a stage sends a thousand times as many, which
/// no run survives to see. A stored wave beyond it has been damaged.
constexpr int most_waves = 10'000;
/// The first wave that begins on a saved lawn.
constexpr int first_saved_wave = 2;

// Rows must stay in rising order of first wave, because endless_stage() keeps the last one that
// fits: waves 14 to 18 share a row, and wave 29 and beyond stay on the final one.
constexpr struct {
    int first_wave;
    std::string_view level;
} stages[] = {
    {1, "无尽_一阶段1"},  {2, "无尽_二阶段1"},  {3, "无尽_二阶段2"},  {4, "无尽_二阶段3"},
    {5, "无尽_三阶段1"},  {6, "无尽_三阶段2"},  {7, "无尽_三阶段3"},  {8, "无尽_四阶段1"},
    {9, "无尽_四阶段2"},  {10, "无尽_四阶段3"}, {11, "无尽_五阶段1"}, {12, "无尽_五阶段2"},
    {13, "无尽_五阶段3"}, {14, "无尽_六阶段1"}, {19, "无尽_六阶段2"}, {29, "无尽_六阶段3"},
};

std::string pick_key(int number) {
    return fmt::format("无尽模式_卡槽{}", number);
}

bool was_picked(int grid_index) {
    for (int number = 1; number <= stored_picks; ++number) {
        if (settings().get_int(pick_key(number)) == grid_index) return true;
    }
    return false;
}

/// In place of an unusable wave: the other stored wave, but never so early that a saved lawn stays behind.
int stand_in_wave(std::string_view other_key, int fallback) {
    const int wave = settings().get_int(other_key, fallback, 0, most_waves);
    return endless_run_saved() ? std::max(wave, first_saved_wave) : wave;
}

/// A stored wave, which reads as `fallback` when missing. One that is unusable, or that no run reaches, is
/// reported, and the other stored wave stands in for it.
int stored_wave(std::string_view key, std::string_view other_key, int fallback) {
    if (!settings().find(key)) return fallback;
    constexpr int unusable = -1;
    // The fallback lies below the accepted range, so it cannot be mistaken for a wave that was
    // really stored.
    const int wave = settings().get_int(key, unusable, 0, most_waves);
    return wave == unusable ? stand_in_wave(other_key, fallback) : wave;
}

}  // namespace

int endless_wave(int fallback) {
    return stored_wave(wave_key, saved_wave_key, fallback);
}

int best_endless_wave() {
    return stored_wave(best_wave_key, saved_wave_key, 0);
}

bool endless_run_saved() {
    return settings().get_int("无尽存档") != 0;
}

// Leaves the best wave as it is, so the record outlives the run.
void reset_endless_run() {
    settings().set_string("关卡", endless_stage(1));
    settings().set_int(wave_key, 1);
    settings().set_int("无尽存档_霸王蕉", 0);
    settings().set_int("无尽存档", 0);
}

void rewind_to_saved_wave() {
    settings().set_int(wave_key, stored_wave(saved_wave_key, wave_key, 0));
}

std::string endless_stage(int wave) {
    std::string_view level = stages[0].level;
    for (const auto& stage : stages) {
        if (wave >= stage.first_wave) level = stage.level;
    }
    return std::string(level);
}

void forget_endless_picks() {
    for (int number = 1; number <= stored_picks; ++number) settings().set_int(pick_key(number), no_pick);
}

// Takes the first empty place, so a tenth pick is dropped without notice. Call
// forget_endless_picks() before storing a new selection, or the old picks keep their places.
void remember_endless_pick(int grid_index) {
    for (int number = 1; number <= stored_picks; ++number) {
        const std::string key = pick_key(number);
        if (settings().get_int(key, no_pick) == no_pick) return settings().set_int(key, grid_index);
    }
}

void remember_tyrant_banana() {
    settings().set_int("无尽存档_霸王蕉", 1);
}

bool tyrant_banana_remembered() {
    return settings().get_int("无尽存档_霸王蕉") == 1;
}

void Mannger_UI管理器::无尽新游戏() {
    reset_endless_run();
    world().load_scene(endless_scene);
}

void Mannger_UI管理器::无尽继续游戏() {
    rewind_to_saved_wave();
    无尽下一波();
}

// Does not count the wave up itself, since 无尽保存数据() has already stored the next one.
void Mannger_UI管理器::无尽下一波() {
    settings().set_string("关卡", endless_stage(endless_wave(1)));
    world().load_scene(endless_scene);
}

void Mannger_UI管理器::无尽查看() {
    UI_总选卡框->set_shown(!UI_总选卡框->shown());
    advertise(&Advertising::show_interstitial);
}

void Mannger_UI管理器::无尽保存数据() {
    // After wave 4 this is 5, stored as both current and saved wave; a best of 7 stays 7. The cap
    // keeps the result within what stored_wave() accepts.
    const int next_wave = std::min(endless_wave(1) + 1, most_waves);
    settings().set_int("无尽存档", 1);
    settings().set_int("无尽存档_阳光", 资源_阳光);
    settings().set_int(wave_key, next_wave);
    settings().set_int(saved_wave_key, next_wave);
    settings().set_int(best_wave_key, std::max(best_endless_wave(), next_wave));
    save_lawn();
}

void Mannger_UI管理器::无尽读取数据() {
    资源_阳光 = std::max(0, settings().get_int("无尽存档_阳光"));
    restore_lawn();
}

// Changes the spawner's own counts in place, so a second call multiplies them again: 10 with a
// factor of 2 becomes 20, then 40.
void Mannger_UI管理器::无尽关卡数量(float factor, Data_刷怪器& spawner) {
    for (Data_刷怪器::Slot& slot : spawner.first_route) {
        for (int& count : slot.counts) count = truncated(static_cast<float>(count) * factor);
    }
}

void Mannger_UI管理器::show_endless_wave() {
    if (UI_无尽波数) {
        UI_无尽波数->object().set_shown(true);
        UI_无尽波数->text = fmt::format("第 {} 波", endless_wave(1));
    }
    if (无尽_查看按钮) 无尽_查看按钮->object().set_shown(true);
}

void Mannger_UI管理器::restore_endless_picks() {
    // Places fill from the first one up, so an empty first place means that nothing was
    // remembered.
    if (!UI_选择卡牌框 || settings().get_int(pick_key(1), no_pick) == no_pick) return;
    const std::vector<Object*>& grid = UI_选择卡牌框->children();
    for (int index = 0; index < std::ssize(grid); ++index) {
        auto* card = grid[index]->get<Data_卡槽>();
        if (!card || !was_picked(index)) continue;
        log_debug("1");
        // Goes through the ordinary tap, which fills the bar and links the cards. The bar is thus
        // filled in grid order, not in the order of the original picks.
        card->点击();
    }
}

void Mannger_UI管理器::end_endless_run() {
    settings().set_int("无尽存档", 0);
    UI_游戏失败_无尽->set_shown(true);
    // The wave that was lost does not count: falling in wave 5 reports 4.
    UI_游戏失败文字_无尽->text = fmt::format("你坚持了 {} 波", endless_wave(0) - 1);
}

}  // namespace hedgerow

/*
 * Runs a level's interface. At the start it restores the stored volume, builds the card bar, then
 * loads the preview and waves of the level named in the settings; after that each frame caps the
 * sun, reads the input, drops sun from the sky and refreshes the buttons. Pausing, speeding up and
 * losing all act through the game manager's speed, where 0 stops the battle, so that one number
 * also tells these methods what state the battle is in.
 */
#include "battlefield/level_ui.h"

#include <algorithm>

#include "battlefield/advertising.h"
#include "battlefield/cards_and_grid.h"
#include "battlefield/endless.h"
#include "battlefield/game_manager.h"
#include "battlefield/messaging.h"
#include "battlefield/spawner.h"
#include "battlefield/sun.h"
#include "platform/core/dice.h"
#include "platform/core/log.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"
#include "platform/ui/input.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

REGISTER_COMPONENT(Mannger_UI管理器);

constexpr int most_sun = 9975;

void Mannger_UI管理器::list_fields(FieldList& fields) {
    ADD_FIELDS(fields, 开始战斗, 游戏结束, 无尽模式, 沙盒模式, 挑战关卡标签, 资源_阳光, 阳光降落_冷却,
               阳光降落_冷却上限, 卡牌框数, UI_卡牌框集, 全局_当前选择卡槽, 音效_种植植物, 音效_种植植物_水中,
               音效_铲子, 音效_错误, 音效_选取卡槽, 音效_游戏胜利, 音效_游戏失败, 物体_卡牌框, 物体_字幕,
               物体_阳光, 卡槽图像_绿卡, 卡槽图像_紫卡, UI_总选卡框, UI_卡牌框, UI_选择卡牌框, UI_僵尸预览,
               UI_游戏失败, UI_游戏失败_无尽, UI_游戏胜利_无尽, UI_暂停菜单, UI_游戏失败文字_无尽,
               UI_选卡信息文字, UI_关卡名称, UI_无尽波数, UI_阳光框, UI_选卡信息图像, UI_加速按钮图像,
               开始战斗按钮, 无尽_查看按钮, 无尽_UI_继续游戏, 暂停菜单_音效, UI_刷怪器);
    list_sandbox_fields(fields);
}

void Mannger_UI管理器::start() {
    if (无尽模式 && endless_wave(0) >= 2) 无尽读取数据();
    // Must happen before the first update, which writes the slider back to the settings and would
    // otherwise replace the stored volume with the slider's initial value.
    if (暂停菜单_音效) 暂停菜单_音效->value = settings().get_float(volume_key, 1);
    if (卡牌框数 >= 1 && UI_卡牌框) {
        // Comes before the level name is read, because the 随机盒子 challenge stores its own name
        // under that key while building the bar.
        build_card_bar();
        if (无尽模式) show_endless_wave();
        if (const std::string level = settings().get_string("关卡"); !level.empty()) load_level(level);
    }
    if (无尽模式) restore_endless_picks();
    update_buttons();  // A tap in the first frame already meets the start button's true state.
}

void Mannger_UI管理器::build_card_bar() {
    if (挑战关卡标签 == "随机盒子") {
        log_debug("当前为随机盒子");
        卡牌框数 = 1;
        settings().set_string("关卡", "随机盒子");
    }
    for (int number = 1; number <= 卡牌框数; ++number) {
        Object& slot = world().spawn_child(*物体_卡牌框, *UI_卡牌框);
        slot.set_name(fmt::format("卡槽{}", number));
        slot.set_scale(1);
        UI_卡牌框集.emplace_back(slot.get<Data_卡槽>())->模式_被选卡框 = true;
    }
}

void Mannger_UI管理器::load_level(const std::string& name) {
    if (UI_关卡名称) UI_关卡名称->text = 无尽模式 ? "无尽模式" : name;
    log_debug("当前关卡{}", name);

    Object& preview = world().spawn_child(world().template_named("僵尸预览_" + name), *UI_僵尸预览);
    preview.set_local_position({});
    preview.set_scale(0.8f);

    if (!UI_刷怪器) return;
    // The waves are read from the component on the template itself; no second spawner is placed in
    // the world.
    const Handle configuration = world().template_named("刷怪器_" + name).get<Data_刷怪器>();
    UI_刷怪器->load_waves(*configuration);
    UI_刷怪器->UI_胜利面板_无尽 = UI_游戏胜利_无尽;
    // Each endless wave adds a tenth: wave 10 gives a factor of 2. Other modes pass 1.
    无尽关卡数量(无尽模式 ? 1 + 0.1f * endless_wave(0) : 1, *UI_刷怪器);
}

void Mannger_UI管理器::update() {
    // The cap is applied once a frame, so a gain may pass it briefly: 9960 plus 25 makes 9985 and
    // becomes 9975 here.
    资源_阳光 = std::min(资源_阳光, most_sun);
    if (input().key_went_down(Key::escape) || input().key_went_down(Key::space)) 打开暂停菜单();
    if (暂停菜单_音效) settings().set_float(volume_key, 暂停菜单_音效->value);
    if (沙盒模式) read_sandbox_controls();
    drop_sky_sun();
    update_buttons();
    if (UI_阳光框) {
        UI_阳光框->text = std::to_string(资源_阳光);
        collect_sun_under_pointer();
    }
}

void Mannger_UI管理器::update_buttons() {
    // This only ever switches the button off; nothing here switches it on again.
    if (无尽_UI_继续游戏 && !endless_run_saved()) 无尽_UI_继续游戏->interactable = false;
    if (UI_加速按钮图像) UI_加速按钮图像->color = Color::grey(game_speed() >= 2 ? 0.4f : 1);
    if (开始战斗按钮) 开始战斗按钮->interactable = bar_full();
}

bool Mannger_UI管理器::bar_full() const {
    // A bar without slots counts as full, as all_of is true for an empty range.
    return std::ranges::all_of(UI_卡牌框集, [](const auto& slot) { return slot->资源_单位 != nullptr; });
}

void Mannger_UI管理器::drop_sky_sun() {
    // Game time fills the cooldown, so it waits during a pause, and a limit of 15 takes 7.5 real
    // seconds at speed 2.
    if (阳光降落_冷却 < 阳光降落_冷却上限) 阳光降落_冷却 += game_time_step();
    if (阳光降落_冷却 < 阳光降落_冷却上限) return;
    // Reset before spawning, so a failed spawn waits a full cooldown instead of trying again every
    // frame.
    阳光降落_冷却 = 0;
    auto* sun = spawn<Data_阳光>(物体_阳光, {dice().between(-10, 8), 14});
    if (!sun) return;
    sun->Y落点 = dice().between(-5, 4);
    sun->从天而降 = true;
    sun->阳光值 = 25;
    sun->尺寸 = 1;
    sun->object().set_scale(1.2f);
}

void Mannger_UI管理器::collect_sun_under_pointer() {
    const std::optional<Vec2> pointer = input().pointer_in_world();
    if (!pointer) return;
    // Goes through everything under the pointer, so overlapping suns are collected together.
    for (const Object* found : physics().at_point(*pointer)) {
        auto* sun = found->get<Data_阳光>();
        if (sun && found->tag() == "阳光") sun->拾取阳光();
    }
}

std::optional<Vec2> Mannger_UI管理器::sun_counter_position() const {
    if (!UI_阳光框) return {};
    return Camera::screen_to_world(to_screen(UI_阳光框->object()).origin);
}

void Mannger_UI管理器::count_bite_kill() {
    for (const auto& slot : UI_卡牌框集) slot->count_bite_kill();
}

void Mannger_UI管理器::release_held_card() {
    if (全局_当前选择卡槽) 全局_当前选择卡槽->选中 = false;
    全局_当前选择卡槽 = nullptr;
    // Stays set until late_update, so empty_handed remains false for the rest of this frame even
    // though the slot is already cleared.
    card_just_released_ = true;
}

void Mannger_UI管理器::打开暂停菜单() {
    if (游戏结束 || !UI_暂停菜单) return;
    if (pause_menu_open()) {
        UI_暂停菜单->set_shown(false);
        // Closing the menu resumes at normal speed, even if the battle ran at 2 before. Before the
        // battle has started the speed is left alone.
        if (开始战斗) game_manager().游戏属性_游戏速度 = 1;
    } else {
        game_manager().游戏属性_游戏速度 = 0;
        UI_暂停菜单->set_shown(true);
        advertise(&Advertising::show_panel_interstitial);
    }
}

void Mannger_UI管理器::游戏加速() {
    // Refusing at speed 0 keeps this button from resuming a paused battle behind its menu.
    if (游戏结束 || game_speed() == 0) return;
    game_manager().游戏属性_游戏速度 = game_speed() == 2 ? 1 : 2;
}

void Mannger_UI管理器::游戏失败() {
    // The speed doubles as a guard: once it is 0, another call neither shows the panel nor plays
    // the sound again.
    if (game_speed() > 0) {
        game_manager().游戏属性_游戏速度 = 0;
        if (无尽模式) {
            end_endless_run();
        } else if (UI_游戏失败) {
            UI_游戏失败->set_shown(true);
        }
        play_one(音效_游戏失败);
    }
    advertise(&Advertising::show_interstitial_or_gift);
}

}  // namespace hedgerow

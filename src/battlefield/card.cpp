/*
 * Carries a card through its uses: offered in the selection grid, chosen into the bar, played in
 * battle, or shown for information. A tap arrives in 点击(), which acts by the mode flags. Picking
 * copies a grid card into the first empty slot of the bar and links the two, so a tap on either
 * can undo the choice. In battle, update() works out the price before the affordability tint reads
 * it, then advances the cooldown and draws the face.
 */
#include <algorithm>

#include "battlefield/cards_and_grid.h"
#include "battlefield/endless.h"
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/messaging.h"
#include "battlefield/unit_record.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_卡槽);

namespace {

constexpr std::size_t lock_overlay_index = 4;
constexpr int tyrant_banana_price = 300;
constexpr int tyrant_banana_kills = 20;
constexpr int tyrant_banana_limit = 2;
constexpr int discount_per_seedling = 10;
constexpr Color too_dear{1, 0.25f, 0.25f, 1};

}  // namespace

std::vector<Data_卡槽*> cards_under(const Object& parent) {
    std::vector<Data_卡槽*> cards;
    for (const Object* child : parent.children()) {
        if (auto* card = child->get<Data_卡槽>()) cards.push_back(card);
    }
    return cards;
}

void Data_卡槽::list_fields(FieldList& fields) {
    ADD_FIELDS(fields, 模式_战斗框, 模式_选卡框, 模式_被选卡框, 模式_信息框, 选中, 紫卡, 蓝卡, 绿卡, 无法使用,
               选卡关联, UI_价格, UI_图像, UI_图像框, UI_冷却遮罩, UI_选择显示, 资源_初始价格, 资源_价格,
               资源_图像, 资源_图像2, 资源_单位, 资源_信息文字, 冷却_上限值, 冷却_当前值, 种植_地面单位,
               种植_水中单位, 种植_空中单位, 种植_所有, 种植_普通, 种植_外壳, 种植_底座, 种植_咖啡豆,
               种植_宇宙豆);
}

// Reads the record off the template itself, so nothing has to be spawned to learn what the card
// plants.
const Data_单位主属性* Data_卡槽::kind() const {
    return 资源_单位 ? 资源_单位->get<Data_单位主属性>() : nullptr;
}

bool Data_卡槽::places(std::string_view label) const {
    const Data_单位主属性* record = kind();
    return record && record->标签 == label;
}

bool Data_卡槽::affordable() const {
    return level_ui().资源_阳光 >= 资源_价格;
}

void Data_卡槽::enter_battle() {
    模式_战斗框 = true;
    资源_初始价格 = 资源_价格;
}

// Both prices must be set: the initial one held the kill count until now, and update_price()
// copies it over the current one every frame of a battle.
void Data_卡槽::unlock() {
    资源_图像 = 资源_图像2;
    资源_初始价格 = 资源_价格 = tyrant_banana_price;
    无法使用 = false;
}

// Counts in 资源_初始价格 while the card is locked; the kill that raises it from 19 to 20 unlocks the
// card, which then costs 300.
void Data_卡槽::count_bite_kill() {
    if (!is_tyrant_banana() || !无法使用) return;
    log_debug("3");
    if (++资源_初始价格 >= tyrant_banana_kills) unlock();
}

void Data_卡槽::点击() {
    if (模式_选卡框) 选中 ? 选卡关联->return_to_grid() : pick();
    if (模式_信息框) {
        选中 = !选中;
        show_information(选中);
    }
    if (模式_被选卡框 && 资源_单位) return_to_grid();
    if (模式_战斗框) take_or_release();
}

void Data_卡槽::pick() {
    const auto& bar = level_ui().UI_卡牌框集;
    const auto free_slot = std::ranges::find_if(bar, [](const auto& slot) { return !slot->资源_单位; });
    if (free_slot == bar.end()) return;
    show_information(true);
    选中 = true;
    选卡关联 = *free_slot;
    选卡关联->fill_from(*this);
    play_one(level_ui().音效_选取卡槽);
}

// Leaves out the initial price, which enter_battle() later takes from the copied current price.
void Data_卡槽::fill_from(Data_卡槽& grid_card) {
    using Card = Data_卡槽;
    const auto copy = [&](auto... fields) { ((this->*fields = grid_card.*fields), ...); };
    copy(&Card::资源_单位, &Card::资源_价格, &Card::资源_图像, &Card::资源_图像2, &Card::资源_信息文字,
         &Card::冷却_上限值, &Card::冷却_当前值, &Card::紫卡, &Card::绿卡, &Card::无法使用);
    copy(&Card::种植_地面单位, &Card::种植_水中单位, &Card::种植_空中单位, &Card::种植_所有, &Card::种植_普通,
         &Card::种植_外壳, &Card::种植_底座, &Card::种植_咖啡豆, &Card::种植_宇宙豆);
    选卡关联 = &grid_card;
}

// Runs on the slot of the bar, not on the grid card, and cuts the link from both sides. The
// placement flags that it leaves alone are overwritten by the next fill_from().
void Data_卡槽::return_to_grid() {
    show_information(false);
    if (选卡关联) {
        选卡关联->选中 = false;
        选卡关联->选卡关联 = nullptr;
    }
    选卡关联 = nullptr;
    资源_单位 = nullptr;
    资源_图像 = nullptr;
    资源_信息文字.clear();
    资源_价格 = 0;
    紫卡 = 种植_宇宙豆 = 无法使用 = false;
    绿卡 = true;
    play_one(level_ui().音效_选取卡槽);
}

void Data_卡槽::show_information(bool shown) const {
    const Mannger_UI管理器& ui = level_ui();
    ui.UI_选卡信息图像->picture = shown ? 资源_图像 : nullptr;
    ui.UI_选卡信息图像->color = Color::faded(shown ? 1 : 0);
    ui.UI_选卡信息文字->text = shown ? 资源_信息文字 : "";
}

void Data_卡槽::take_or_release() {
    Mannger_UI管理器& ui = level_ui();
    if (无法使用 || at_tyrant_banana_limit()) return;
    if (!ready()) return play_one(ui.音效_错误);

    // Worked out before the loop below clears 选中 on this card too; otherwise a second tap would
    // take the card again instead of putting it back.
    const bool taken = !选中;
    // The card held so far may sit under another parent, as the shovel does.
    ui.release_held_card();
    for (Data_卡槽* card : cards_under(*object().parent())) card->选中 = false;
    选中 = taken;
    if (taken) ui.全局_当前选择卡槽 = this;

    if (!ui.沙盒模式) return;
    if (!taken) {
        ui.clear_statistics();
    } else if (const Data_单位主属性* record = kind()) {
        ui.show_statistics(*record);
    }
}

// With two such units in the world a third cannot be taken up; the sandbox has no limit.
bool Data_卡槽::at_tyrant_banana_limit() const {
    if (!is_tyrant_banana() || level_ui().沙盒模式) return false;
    const auto same_kind = [this](const Object* object) {
        const auto* unit = object->get<Data_单位主属性>();
        return unit && places(unit->标签);
    };
    return std::ranges::count_if(world().tagged(unit_tag), same_kind) >= tyrant_banana_limit;
}

void Data_卡槽::on_enable() {
    if (remove_lock_overlay()) log_debug("删除该物体");
}

void Data_卡槽::start() {
    if (kind() && kind()->未解锁) world().spawn_child(world().template_named("HuanPi/Lock"), object());
    remove_lock_overlay();
    if (is_tyrant_banana() && level_ui().无尽模式 && tyrant_banana_remembered()) unlock();
    update();
}

/// Only a plant that has been bought loses it.
bool Data_卡槽::remove_lock_overlay() {
    if (!kind() || kind()->未解锁 || object().children().size() <= lock_overlay_index) return false;
    object().children()[lock_overlay_index]->destroy();
    return true;
}

void Data_卡槽::update() {
    const Mannger_UI管理器& ui = level_ui();
    if (!蓝卡 && (绿卡 || 紫卡)) UI_图像框->picture = 绿卡 ? ui.卡槽图像_绿卡 : ui.卡槽图像_紫卡;
    UI_冷却遮罩->fill_amount = 0;
    if (模式_战斗框) {
        update_price();
        cool_down();
        UI_价格->color = affordable() ? Color{} : too_dear;
    }
    UI_价格->text = std::to_string(资源_价格);
    draw_face();
}

void Data_卡槽::update_price() {
    // Starting again from the initial price keeps the discount from piling up frame after frame:
    // at 100 with three seedlings the price stays 70.
    资源_价格 = 资源_初始价格;
    if (!places("迅猛萝猎手")) return;
    for (const Data_单位主属性* unit : all_rows()) {
        if (unit->标签 == "迅猛萝幼苗") 资源_价格 = std::max(0, 资源_价格 - discount_per_seedling);
    }
}

void Data_卡槽::cool_down() {
    冷却_当前值 = std::min(冷却_上限值, 冷却_当前值 + game_time_step());
    // The mask shows the share still to wait: 4 of 10 gives 0.6. Without a cooldown the division
    // is skipped and the mask stays at the 0 set in update().
    if (冷却_上限值 > 0) UI_冷却遮罩->fill_amount = 1 - 冷却_当前值 / 冷却_上限值;
}

void Data_卡槽::draw_face() {
    const bool filled = 资源_单位 || 模式_信息框;
    const bool in_battle = 模式_战斗框 && 资源_图像;
    UI_图像->picture = filled ? 资源_图像 : nullptr;
    UI_图像->object().set_shown(filled);
    UI_价格->object().set_shown(filled);
    UI_选择显示->object().set_shown(filled && 选中 && (模式_信息框 || (in_battle && ready())));
    if (!filled || !(模式_信息框 || in_battle || 模式_选卡框)) return;

    // Not being ready outweighs being selected, so a held card that can no longer be paid for
    // shows 0.5 rather than 0.3.
    const float tint = in_battle && !ready() ? 0.5f : 选中 ? 0.3f : 1;
    UI_图像->color = UI_图像框->color = Color::grey(tint);
}

}  // namespace hedgerow

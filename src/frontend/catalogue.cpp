/*
 * Fills a catalogue with one button for each template whose name starts with 图鉴_ and shows the
 * facts of the button that was tapped. The manager sorts and spawns the entries at its start, and
 * each entry then completes its own picture and texts from its unit. A tap only stores the entry
 * in the manager: the manager's update refills the panel from it, and each entry's update compares
 * itself with it to set its highlight.
 */
#include "frontend/catalogue.h"

#include <algorithm>

#include "battlefield/cards_and_grid.h"
#include "frontend/unit_facts.h"
#include "platform/scene/world.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_图鉴主属性);
REGISTER_COMPONENT(Mannger_图鉴管理器);

namespace {

using Templates = std::vector<const Template*>;

const Template& kind_of(const Template& entry) {
    const auto* data = entry.get<Data_图鉴主属性>();
    if (!data || !data->unit) throw ContentError("'" + entry.name() + "' names no unit");
    return *data->unit;
}

Templates kinds_in_card_order() {
    Templates kinds;
    for (const char* list : {"plant_cards", "zombie_cards"}) {
        for (const Object* child : world().template_named(list).root().children()) {
            if (const auto* card = child->get<Data_卡槽>()) kinds.push_back(card->资源_单位);
        }
    }
    return kinds;
}

/// In the order of their cards; kinds that have none come last.
Templates entries() {
    Templates found;
    for (const auto& [name, pattern] : world().templates()) {
        if (name.starts_with("图鉴_")) found.push_back(&pattern);
    }
    const Templates order = kinds_in_card_order();
    // For a kind without a card, find returns the end position, which sorts after every real one;
    // the stable sort keeps such kinds in template order.
    std::ranges::stable_sort(
        found, {}, [&](const Template* entry) { return std::ranges::find(order, &kind_of(*entry)); });
    return found;
}

}  // namespace

void Data_图鉴主属性::start() {
    if (unit) {
        const Unit& kind = record_of(*unit);
        if (!资源_图片) 资源_图片 = portrait_of(kind);
        if (资源_文字属性.empty()) 资源_文字属性 = attribute_text(kind);
        if (资源_文字抗性.empty()) 资源_文字抗性 = resistance_text(kind);
    }
    // Comes last because it copies the picture that was just filled in.
    update();
}

void Data_图鉴主属性::update() {
    显示图片->picture = 资源_图片;
    const Mannger_图鉴管理器* catalogue = Mannger_图鉴管理器::GetMannger;
    highlight->set_shown(catalogue && catalogue->当前选择图鉴 == this);
}

void Data_图鉴主属性::按下() {
    Mannger_图鉴管理器::GetMannger->当前选择图鉴 = this;
}

void Mannger_图鉴管理器::start() {
    for (const Template* entry : entries()) {
        // The entries arrive sorted, so each grid receives its share in card order.
        const bool is_zombie = record_of(kind_of(*entry)).判断_阵营 == zombie_side;
        world().spawn_child(*entry, is_zombie ? *zombies : *plants);
    }
    更新图鉴();
}

void Mannger_图鉴管理器::更新图鉴() {
    // With nothing selected, its empty texts and null unit clear the panel through the same
    // assignments.
    static const Data_图鉴主属性 blank;
    const Data_图鉴主属性& entry = 当前选择图鉴 ? *当前选择图鉴 : blank;
    UI_图鉴单位图片->picture = entry.资源_图片;
    UI_图鉴单位图片->color = Color::faded(当前选择图鉴 ? 1 : 0);
    UI_图鉴单位简介->text = entry.资源_文字简介;
    UI_图鉴单位属性->text = entry.资源_文字属性;
    UI_图鉴单位描述->text = entry.资源_文字描述;
    UI_图鉴单位抗性->text = entry.资源_文字抗性;
    unit_name->text = entry.unit ? record_of(*entry.unit).标签 : "";
    hint->set_shown(!当前选择图鉴);
}

}  // namespace hedgerow

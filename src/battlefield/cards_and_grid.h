#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace hedgerow {

class Data_单位主属性;
class Image;
struct Picture;
class Text;

/// A card: in the selection grid, as a slot of the bar before or during the battle, or as an information
/// card.
class Data_卡槽 final : public Component {
public:
    bool 模式_战斗框 = false, 模式_选卡框 = false, 模式_被选卡框 = false, 模式_信息框 = false;
    bool 选中 = false;
    bool 紫卡 = false, 蓝卡 = false, 绿卡 = false;
    bool 无法使用 = false;
    Handle<Data_卡槽> 选卡关联;

    Handle<Text> UI_价格;
    Handle<Image> UI_图像, UI_图像框, UI_冷却遮罩, UI_选择显示;

    /// While the tyrant banana's card is locked, this counts its kills.
    int 资源_初始价格 = 0;
    int 资源_价格 = 0;
    const Picture* 资源_图像 = nullptr;
    const Picture* 资源_图像2 = nullptr;
    const Template* 资源_单位 = nullptr;
    std::string 资源_信息文字;
    float 冷却_上限值 = 0;
    float 冷却_当前值 = 0;

    bool 种植_地面单位 = false, 种植_水中单位 = false, 种植_空中单位 = false, 种植_所有 = false;
    bool 种植_普通 = false, 种植_外壳 = false, 种植_底座 = false, 种植_咖啡豆 = false, 种植_宇宙豆 = false;

    void 点击();

    /// The record of the template that it places; an empty slot and the shovel have none.
    const Data_单位主属性* kind() const;
    bool places(std::string_view label) const;
    bool is_tyrant_banana() const { return places("霸王蕉"); }
    bool affordable() const;
    bool ready() const { return 冷却_当前值 >= 冷却_上限值 && affordable(); }

    void enter_battle();
    /// Makes the tyrant banana's card playable, at its real price.
    void unlock();
    void count_bite_kill();

    void on_enable() override;
    void start() override;
    void update() override;

    void list_fields(FieldList& fields) override;
    METHODS(Component, 点击)

private:
    void pick();
    void fill_from(Data_卡槽& grid_card);
    void return_to_grid();
    void show_information(bool shown) const;
    void take_or_release();
    bool at_tyrant_banana_limit() const;
    bool remove_lock_overlay();

    void update_price();
    void cool_down();
    void draw_face();
};

/// The cards among an object's children, in order.
std::vector<Data_卡槽*> cards_under(const Object& parent);

/// What a plant gains in health by being planted on a tribute.
inline constexpr float tribute_health = 500;

/// The oldest cell whose box holds the point, if any.
const Object* cell_at(Vec2 point);
/// Where the foot of a plant in that cell is.
inline Vec2 planting_point(const Object& cell) {
    return cell.position() - Vec2{0, 0.5f};
}

/// One planting spot: a tap on it plays the card that the player holds.
class Data_地图格子 final : public Component {
public:
    bool 格子类型_地面可放置 = false, 格子类型_水中可放置 = false, 格子类型_空中可放置 = false;
    int 方向 = 1;

    // What the last check found.
    bool 不种植实体 = false;
    std::string 种植类型;
    bool Buff_贪食茄贡品 = false;

    void 点击();
    /// Whether the card may be played here. It also feeds the card to a unit that takes it.
    bool 条件判断(const Data_卡槽& card);

    void on_create() override;

    FIELDS(Component, 格子类型_地面可放置, 格子类型_水中可放置, 格子类型_空中可放置, 方向, 不种植实体,
           种植类型, Buff_贪食茄贡品)
    METHODS(Component, 点击)

private:
    Vec2 foot() const { return planting_point(object()); }

    bool suits_ground(const Data_卡槽& card);
    bool feed(const Data_卡槽& card, Data_单位主属性& unit);
    bool floats_on(const Data_卡槽& card, const Data_单位主属性& carrier) const;

    void dig(const Template& shovel);
    void upgrade(Data_卡槽& card);
    void play(Data_卡槽& card, bool awake);
    void plant(const Template& kind, bool awake);
};

}  // namespace hedgerow

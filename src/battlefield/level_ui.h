#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battlefield/sandbox_panel.h"
#include "platform/audio/clip.h"
#include "platform/scene/object.h"

namespace hedgerow {

class Button;
class Data_刷怪器;
class Data_卡槽;
struct Picture;
class Slider;
class Text;

/// The interface of a level: its sun, card bar, menus and mode, and the endless run's save.
class Mannger_UI管理器 final : public Component, public SandboxPanel {
public:
    static inline Handle<Mannger_UI管理器> GetMannger;

    bool 开始战斗 = false;
    bool 游戏结束 = false;
    bool 无尽模式 = false;
    bool 沙盒模式 = false;
    std::string 挑战关卡标签;

    int 资源_阳光 = 0;
    float 阳光降落_冷却 = 0;
    float 阳光降落_冷却上限 = 15;

    int 卡牌框数 = 6;
    std::vector<Handle<Data_卡槽>> UI_卡牌框集;
    Handle<Data_卡槽> 全局_当前选择卡槽;

    Clips 音效_种植植物, 音效_种植植物_水中, 音效_铲子, 音效_错误, 音效_选取卡槽, 音效_游戏胜利,
        音效_游戏失败;
    const Template* 物体_卡牌框 = nullptr;
    const Template* 物体_字幕 = nullptr;
    const Template* 物体_阳光 = nullptr;
    const Picture* 卡槽图像_绿卡 = nullptr;
    const Picture* 卡槽图像_紫卡 = nullptr;

    Handle<Object> UI_总选卡框, UI_卡牌框, UI_选择卡牌框, UI_僵尸预览;
    Handle<Object> UI_游戏失败, UI_游戏失败_无尽, UI_游戏胜利_无尽, UI_暂停菜单;
    Handle<Text> UI_游戏失败文字_无尽, UI_选卡信息文字, UI_关卡名称, UI_无尽波数, UI_阳光框;
    Handle<Image> UI_选卡信息图像, UI_加速按钮图像;
    Handle<Button> 开始战斗按钮, 无尽_查看按钮, 无尽_UI_继续游戏;
    Handle<Slider> 暂停菜单_音效;
    Handle<Data_刷怪器> UI_刷怪器;

    void 打开暂停菜单();
    bool pause_menu_open() const { return UI_暂停菜单 && UI_暂停菜单->shown(); }
    /// Every slot of the card bar holds a card: only then may the battle start.
    bool bar_full() const;
    void 游戏加速();
    void 游戏失败();

    // The endless run; see endless.cpp.
    void 无尽查看();
    void 无尽新游戏();
    void 无尽继续游戏();
    void 无尽下一波();
    void 无尽保存数据();
    void 无尽读取数据();
    static void 无尽关卡数量(float factor, Data_刷怪器& spawner);

    /// Where collected sun flies to, in the world.
    std::optional<Vec2> sun_counter_position() const;
    /// A zombie has been bitten to death, which works toward unlocking the tyrant banana's card.
    void count_bite_kill();
    void release_held_card();
    /// No card is held, nor was one in this frame: a quick tap comes down and plays its card in the same one.
    bool empty_handed() const { return !全局_当前选择卡槽 && !card_just_released_; }

    void on_create() override { GetMannger = this; }
    void start() override;
    void update() override;
    void late_update() override { card_just_released_ = false; }

    void list_fields(FieldList& fields) override;
    METHODS(Component, 打开暂停菜单, 游戏加速, 游戏失败, 沙盒按钮_暂停, 沙盒按钮_初始化, 无尽查看, 无尽新游戏,
            无尽继续游戏, 无尽下一波, 无尽保存数据, 无尽读取数据)

private:
    void build_card_bar();
    void show_endless_wave();
    void load_level(const std::string& name);
    void restore_endless_picks();
    void end_endless_run();
    void update_buttons();
    void drop_sky_sun();
    void collect_sun_under_pointer();

    bool card_just_released_ = false;
};

inline Mannger_UI管理器& level_ui() {
    return *Mannger_UI管理器::GetMannger;
}

}  // namespace hedgerow

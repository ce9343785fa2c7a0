#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/scene/object.h"

namespace hedgerow {

class Image;
struct Picture;

/// Starts the battle, sends the level's waves along up to three routes and declares victory.
class Data_刷怪器 final : public Component {
public:
    /// A kind of zombie, and how many of it each wave still has to bring.
    struct Slot {
        const Template* kind = nullptr;
        std::vector<int> counts;
    };

    // Content names these `敌人1` and `数量1`, `二路敌人1` and `二路数量1`, and so on.
    std::array<Slot, 18> first_route;
    std::array<Slot, 9> second_route;
    std::array<Slot, 9> third_route;

    std::vector<float> 每波时间;
    std::vector<bool> 一大波攻势, 最后一波;
    int 最大波数 = 0;
    int 波数 = 0;
    float 时间 = 40;
    float 初始出兵时间 = 0;
    bool 出兵状态 = false;

    using Points = std::vector<Handle<Object>>;
    Points 出怪点配置, 二路出怪点配置, 三路出怪点配置;
    /// The points that the current wave has not used yet.
    Points 出怪点, 二路出怪点, 三路出怪点;

    const Template* 物体_旗帜 = nullptr;
    Handle<Image> 进度条_进度, 进度条_僵尸头部;
    Handle<Object> UI_卡槽, UI_进度条, UI_进度条框, UI_胜利面板, UI_胜利面板_无尽;
    const Picture* 图像_字幕_准备 = nullptr;
    const Picture* 图像_字幕_安放 = nullptr;
    const Picture* 图像_字幕_植物 = nullptr;
    const Picture* 图像_字幕_一大波僵尸正在接近 = nullptr;
    const Picture* 图像_字幕_最后一波 = nullptr;
    Clips 音效_开始进攻, 音效_一大波, 音效_准备放置植物;

    /// Takes the waves of a level's configuration; the points, pictures and panels stay the scene's.
    void load_waves(const Data_刷怪器& configuration);

    void 开启刷怪器();
    void 开始();
    void 卡槽存档(int grid_index);

    void 字幕_准备();
    void 字幕_放置();
    void 字幕_植物();
    void 字幕_一大波僵尸();
    void 字幕_最后一波();

    void 重置出怪点();
    void 出兵();
    bool 出兵状态判定() const;
    bool 敌人存活判定() const;
    bool 敌人存活判定_胜利() const;
    void 胜利();

    void start() override { 重置出怪点(); }
    void update() override;

    void list_fields(FieldList& fields) override;
    METHODS(Component, 开启刷怪器, 开始, 卡槽存档, 字幕_准备, 字幕_放置, 字幕_植物, 字幕_一大波僵尸,
            字幕_最后一波, 重置出怪点, 出兵, 胜利)

private:
    /// How a slot's zombies stand around their spawn point.
    enum class Scatter { in_step, loose };

    void plant_flags();
    void store_picks();
    void ease_progress_bar();
    void count_down();
    void continue_wave();
    void begin_wave();
    bool due(const Slot& slot) const;
    void spawn_from(std::span<Slot> slots, Points& points, Scatter scatter);

    float 出兵时间 = 0;
    bool 提示状态 = false;
    bool isWin = false;
    bool opened_ = false;
};

}  // namespace hedgerow

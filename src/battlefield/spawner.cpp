/*
 * Runs a battle from the tap that opens it to the victory panel. 开启刷怪器 sets the first countdown
 * and queues the captions and 开始, while update alternates between two states. As long as 出兵状态 is
 * false, count_down lowers 时间 until begin_wave raises 波数; as long as it is true, continue_wave
 * calls 出兵 until no slot has anything left for that wave, and then sets the next pause. The slots'
 * counts tie this together: spawn_from uses them up, and 出兵状态判定 reads them to tell whether a wave
 * is still arriving.
 */
#include "battlefield/spawner.h"

#include <algorithm>

#include "battlefield/advertising.h"
#include "battlefield/caption.h"
#include "battlefield/cards_and_grid.h"
#include "battlefield/endless.h"
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/messaging.h"
#include "battlefield/unit_record.h"
#include "platform/core/dice.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_刷怪器);

namespace {

constexpr float spawn_tick = 0.2f;
constexpr float huge_wave_notice = 3;
constexpr float shortened_pause = 1;
constexpr std::size_t slots_in_step = 13;

/// The entry for a wave, counted from 1; a list that is too short has nothing for it.
template <class T>
T for_wave(const std::vector<T>& list, int wave) {
    // Outside the list a flag reads as false and a pause as 0, which lets the next wave begin a
    // frame later.
    return wave >= 1 && wave <= std::ssize(list) ? list[wave - 1] : T{};
}

template <std::size_t count>
void list_slots(FieldList& fields, std::array<Data_刷怪器::Slot, count>& slots,
                const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < count; ++i) fields.add(names[i], slots[i].kind, slots[i].counts);
}

std::vector<std::string> slot_field_names(std::string_view route, std::size_t count) {
    std::vector<std::string> names;
    // One string names both fields of a slot, in the order in which list_slots passes them: for 二路
    // and 1 it is "二路敌人1, 二路数量1".
    for (std::size_t n = 1; n <= count; ++n) names.push_back(fmt::format("{0}敌人{1}, {0}数量{1}", route, n));
    return names;
}

Data_字幕& show_caption(const Picture* picture, float scale, float life) {
    Object& copy = world().spawn(*level_ui().物体_字幕, {-2, 0});
    copy.set_scale(scale);
    Data_字幕& caption = *copy.get<Data_字幕>();
    caption.图像 = picture;
    caption.生命周期 = life;
    // Handed back so that the caller can set more on it, as 字幕_一大波僵尸 does with 警告音.
    return caption;
}

bool living_zombie(const Handle<Data_单位主属性>& unit) {
    return unit && unit->判断_阵营 == 2;
}

}  // namespace

void Data_刷怪器::list_fields(FieldList& fields) {
    static const auto first_names = slot_field_names("", first_route.size());
    static const auto second_names = slot_field_names("二路", second_route.size());
    static const auto third_names = slot_field_names("三路", third_route.size());
    list_slots(fields, first_route, first_names);
    list_slots(fields, second_route, second_names);
    list_slots(fields, third_route, third_names);
    ADD_FIELDS(fields, 每波时间, 一大波攻势, 最后一波, 最大波数, 波数, 时间, 初始出兵时间, 出兵时间, 出兵状态,
               提示状态, isWin, 出怪点配置, 二路出怪点配置, 三路出怪点配置, 出怪点, 二路出怪点, 三路出怪点,
               物体_旗帜, 进度条_进度, 进度条_僵尸头部, UI_卡槽, UI_进度条, UI_进度条框, UI_胜利面板,
               UI_胜利面板_无尽, 图像_字幕_准备, 图像_字幕_安放, 图像_字幕_植物, 图像_字幕_一大波僵尸正在接近,
               图像_字幕_最后一波, 音效_开始进攻, 音效_一大波, 音效_准备放置植物);
}

void Data_刷怪器::load_waves(const Data_刷怪器& configuration) {
    // The routes are copied with their counts, which spawn_from then lowers, so the configuration
    // itself keeps its full numbers.
    first_route = configuration.first_route;
    second_route = configuration.second_route;
    third_route = configuration.third_route;
    最大波数 = configuration.最大波数;
    每波时间 = configuration.每波时间;
    一大波攻势 = configuration.一大波攻势;
    最后一波 = configuration.最后一波;
    时间 = configuration.时间;
    初始出兵时间 = configuration.初始出兵时间;
}

void Data_刷怪器::开启刷怪器() {
    // Two taps can land in one frame, before the start button has seen the bar change.
    if (opened_ || !level_ui().bar_full()) return;
    opened_ = true;
    log_debug("开启刷怪器!!");
    plant_flags();
    call_after(0, [this] { 字幕_准备(); });
    call_after(0.5f, [this] { 字幕_放置(); });
    call_after(1, [this] { 字幕_植物(); });
    // Replaces the 时间 that load_waves copied, so the first wave waits for 初始出兵时间.
    时间 = 初始出兵时间;
    call_after(1.75f, [this] { 开始(); });
    play_one(音效_准备放置植物);

    const Mannger_UI管理器& ui = level_ui();
    ui.UI_总选卡框->set_shown(false);
    if (ui.无尽_查看按钮) ui.无尽_查看按钮->object().set_shown(false);
    for (Data_卡槽* slot : cards_under(*ui.UI_卡牌框)) slot->模式_被选卡框 = false;
    if (ui.无尽模式) store_picks();
}

void Data_刷怪器::plant_flags() {
    for (int wave = 1; wave <= 最大波数; ++wave) {
        if (!for_wave(一大波攻势, wave)) continue;
        Object& flag = world().spawn_child(*物体_旗帜, *UI_进度条框);
        flag.make_first_sibling();
        flag.set_scale(1);
        // Later waves stand further left: of 10 waves, wave 5 is at x = 150 - 0.5 * 300 = 0 and
        // wave 10 at -150.
        flag.set_local_position({150 - static_cast<float>(wave) / 最大波数 * 300, 25});
    }
}

void Data_刷怪器::store_picks() {
    // The loop below only adds picks, so the earlier ones have to go first.
    forget_endless_picks();
    const Object* grid = level_ui().UI_选择卡牌框;
    if (!grid) return;
    for (int index = 0; index < std::ssize(grid->children()); ++index) {
        const auto* card = grid->children()[index]->get<Data_卡槽>();
        if (card && card->选中) 卡槽存档(index);
    }
}

void Data_刷怪器::卡槽存档(int grid_index) {
    remember_endless_pick(grid_index);
}

void Data_刷怪器::开始() {
    Mannger_UI管理器& ui = level_ui();
    // With the menu open, it is closing the menu that sets the battle going.
    if (!ui.pause_menu_open()) game_manager().游戏属性_游戏速度 = 1;
    ui.开始战斗 = true;
    UI_卡槽->set_shown(true);
    for (Data_卡槽* slot : cards_under(*ui.UI_卡牌框)) slot->enter_battle();
}

void Data_刷怪器::字幕_准备() {
    show_caption(图像_字幕_准备, 2, 3);
}

void Data_刷怪器::字幕_放置() {
    show_caption(图像_字幕_安放, 2, 3);
}

void Data_刷怪器::字幕_植物() {
    show_caption(图像_字幕_植物, 2, 6);
}

void Data_刷怪器::字幕_一大波僵尸() {
    show_caption(图像_字幕_一大波僵尸正在接近, 4, 18).警告音 = true;
    if (level_ui().挑战关卡标签 == "黄金时间") game_manager().游戏规则_植物不生产阳光 = true;
}

void Data_刷怪器::字幕_最后一波() {
    show_caption(图像_字幕_最后一波, 4, 12);
}

void Data_刷怪器::update() {
    if (出怪点配置.empty()) return object().destroy();
    // Also protects the division by 最大波数 in ease_progress_bar.
    if (最大波数 <= 0) return;

    ease_progress_bar();
    if (!出兵状态) count_down();
    // 时间 stays at or below 0 while a wave arrives, because count_down rests as long as 出兵状态 is
    // set; so continue_wave runs on every frame until the wave is out.
    if (时间 <= 0) 出兵状态 ? continue_wave() : begin_wave();
    // A wave's last zombie is listed only once it has started, so the wave has to be over first.
    if (波数 >= 最大波数 && !出兵状态 && !出兵状态判定() && !敌人存活判定_胜利()) 胜利();
}

void Data_刷怪器::ease_progress_bar() {
    // Each frame closes a fixed share of the remaining gap, so the bar glides when 波数 jumps. The
    // head travels from x = 160 to -120; halfway through the waves it makes for 20.
    constexpr float rate = frame_time * 2;
    const float progress = static_cast<float>(波数) / 最大波数;
    进度条_进度->fill_amount = lerp(进度条_进度->fill_amount, progress, rate);
    Object& head = 进度条_僵尸头部->object();
    const Vec2 at = head.local_position();
    head.set_local_position({lerp(at.x, 160 - 280 * progress, rate), at.y});
}

void Data_刷怪器::count_down() {
    时间 -= game_time_step();

    const int coming = 波数 + 1;
    // Testing for <= lets the notice come even when the pause was cut straight to 1. 提示状态 then
    // holds it back until begin_wave clears the flag.
    if (coming <= 最大波数 && for_wave(一大波攻势, coming) && 时间 <= huge_wave_notice && !提示状态) {
        提示状态 = true;
        字幕_一大波僵尸();
        if (for_wave(最后一波, coming)) call_after(4 * game_speed(), [this] { 字幕_最后一波(); });
    }
    // Once few enough enemies are left, the rest of the pause is dropped: 20 becomes 1. Before the
    // first wave this does not apply, so the player keeps the whole of 初始出兵时间.
    if (波数 >= 1 && 时间 > shortened_pause && !出兵状态判定() && !敌人存活判定()) 时间 = shortened_pause;
}

void Data_刷怪器::continue_wave() {
    // Tested before spawning, so a wave ends on a later frame than its last zombie. After the
    // final wave 时间 is not set again, and begin_wave returns early until update finds the battle
    // won.
    if (!出兵状态判定()) {
        出兵状态 = false;
        if (波数 < 最大波数) 时间 = for_wave(每波时间, 波数);
    } else if (出兵时间 <= 0) {
        出兵();
        出兵时间 = spawn_tick;
    } else {
        出兵时间 -= game_time_step();
    }
}

void Data_刷怪器::begin_wave() {
    if (波数 == 0) {
        play_one(音效_开始进攻);
        UI_进度条->set_shown(true);
    }
    if (波数 >= 最大波数) return;
    ++波数;
    // An endless stage ends where its last wave would begin.
    if (波数 >= 最大波数 && level_ui().无尽模式) return 胜利();

    // 重置出怪点 fills only empty lists, so what the last wave left over is thrown away first and each
    // wave starts with the full set.
    for (Points* unused : {&出怪点, &二路出怪点, &三路出怪点}) unused->clear();
    重置出怪点();
    提示状态 = false;
    if (for_wave(一大波攻势, 波数)) play_one(音效_一大波);
    出兵状态 = true;
}

void Data_刷怪器::重置出怪点() {
    if (出怪点.empty()) 出怪点 = 出怪点配置;
    if (二路出怪点.empty()) 二路出怪点 = 二路出怪点配置;
    if (三路出怪点.empty()) 三路出怪点 = 三路出怪点配置;
}

void Data_刷怪器::出兵() {
    // One call sends at most one zombie per slot: counts of 3 and 1 give two zombies on the first
    // tick and one on each of the next two. The first 13 slots stand in step and the other 5
    // loose, but both groups draw from the same points.
    spawn_from(std::span(first_route).first(slots_in_step), 出怪点, Scatter::in_step);
    spawn_from(std::span(first_route).subspan(slots_in_step), 出怪点, Scatter::loose);
    spawn_from(second_route, 二路出怪点, Scatter::loose);
    spawn_from(third_route, 三路出怪点, Scatter::loose);
}

void Data_刷怪器::spawn_from(std::span<Slot> slots, Points& points, Scatter scatter) {
    for (Slot& slot : slots) {
        if (!slot.kind || !due(slot)) continue;
        const int picked = dice().whole(0, static_cast<int>(points.size()));
        const Object& point = *points.at(picked);
        const Vec2 offset = scatter == Scatter::in_step ? Vec2{static_cast<float>(dice().whole(0, 2)), -0.8f}
                                                        : Vec2{dice().between(-1, 1), -1};
        if (auto* unit = spawn<Data_单位主属性>(slot.kind, point.position() + offset)) {
            // The point's horizontal scale doubles as the direction in which its unit walks.
            unit->判断_前进方向 = point.scale().x;
        }
        // Lowered even when spawn gave no unit; otherwise 出兵状态判定 would stay true and the wave
        // would never end. The call to due has already made sure that the index is in range.
        --slot.counts[波数 - 1];
        // A drawn point is out until its list runs empty, so with 5 points the first 5 zombies of
        // a wave use each of them once. The refill follows at once, because the next slot draws
        // without checking for an empty list.
        points.erase(points.begin() + picked);
        重置出怪点();
    }
}

bool Data_刷怪器::due(const Slot& slot) const {
    return for_wave(slot.counts, 波数) > 0;
}

bool Data_刷怪器::出兵状态判定() const {
    const auto any_due = [this](std::span<const Slot> slots) {
        return std::ranges::any_of(slots, [this](const Slot& slot) { return due(slot); });
    };
    return any_due(first_route) || any_due(second_route) || any_due(third_route);
}

bool Data_刷怪器::敌人存活判定() const {
    const auto fighting = [](const auto& unit) { return living_zombie(unit) && !unit->特征_无法攻击; };
    // Whole division: up to wave 9 no fighting zombie may be left, in wave 25 two may. Those that
    // cannot attack are not counted here, yet they do hold back victory in 敌人存活判定_胜利.
    const int stragglers_allowed = level_ui().无尽模式 ? 0 : 波数 / 10;
    return std::ranges::count_if(game_manager().Obj总单位集, fighting) > stragglers_allowed;
}

bool Data_刷怪器::敌人存活判定_胜利() const {
    return std::ranges::any_of(game_manager().Obj总单位集, living_zombie);
}

void Data_刷怪器::胜利() {
    Mannger_UI管理器& ui = level_ui();
    // update calls this on every frame on which its victory test holds, so isWin keeps the panel,
    // the saving and the sound to a single time. A game that has already ended cannot be won any
    // more.
    if (isWin || ui.游戏结束) return;
    isWin = true;
    game_manager().游戏属性_游戏速度 = 0;
    if (ui.无尽模式) {
        UI_胜利面板_无尽->set_shown(true);
        const auto unlocked_banana = [](const auto& slot) {
            return slot->is_tyrant_banana() && !slot->无法使用;
        };
        if (std::ranges::any_of(ui.UI_卡牌框集, unlocked_banana)) remember_tyrant_banana();
        ui.无尽保存数据();
    } else {
        UI_胜利面板->set_shown(true);
    }
    ui.游戏结束 = true;
    play_one(ui.音效_游戏胜利);
    advertise(&Advertising::show_interstitial_or_gift);
}

}  // namespace hedgerow

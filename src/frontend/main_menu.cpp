/*
 * Carries out the menu's buttons: it opens panels, stores choices in the settings and loads
 * scenes. A level starts through play, which stores its name and hands the scene to enter; a
 * choice without a level goes to enter directly. update reads the coins and the endless record
 * anew each time, so changes made elsewhere show up.
 */
#include "frontend/main_menu.h"

#include <algorithm>

#include "battlefield/endless.h"
#include "frontend/ad_controller.h"
#include "frontend/advertisement_choice.h"
#include "frontend/android_tool.h"
#include "frontend/coins.h"
#include "frontend/level_name.h"
#include "platform/core/dice.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace hedgerow {

REGISTER_COMPONENT(Data_主界面UI);

namespace {

struct Map {
    LevelName last_level;
    void (Data_主界面UI::*open)(const std::string& level);
};

// Must stay in enum order, because RandomLevel does a binary search on it, and must end with the
// last level so that each level finds a map.
constexpr Map maps[] = {
    {LevelName::食脑运动, &Data_主界面UI::切换关卡_前院白天},
    {LevelName::全面进攻, &Data_主界面UI::切换关卡_前院黑夜},
    {LevelName::机械风暴, &Data_主界面UI::切换关卡_后院白天},
    {LevelName::纵队进攻, &Data_主界面UI::切换关卡_郊外白天},
    {LevelName::片甲不留, &Data_主界面UI::切换关卡_郊外黑夜},
};

/// From wave 24 on, a resumed run does not always get the stage that the run itself would have reached.
std::string resumed_stage(int wave) {
    // Wave 45 gives 无尽_六阶段4 and wave 60 gives 无尽_六阶段3.
    if (wave < 24) return endless_stage(wave);
    const bool hardest = (wave >= 39 && wave <= 58) || (wave >= 89 && wave <= 98);
    return hardest ? "无尽_六阶段4" : "无尽_六阶段3";
}

}  // namespace

void Data_主界面UI::start() {
    if (GameVideoBtn) GameVideoBtn->set_shown(settings().get_int("SandBoxUnLock") != 1);
    update();
}

void Data_主界面UI::update() {
    if (Coin_txt) Coin_txt->text = std::to_string(stored_coins());
    if (无尽最高波数) 无尽最高波数->text = fmt::format("历史最高： {} 波", best_endless_wave());
    if (无尽_UI_继续游戏 && !endless_run_saved()) 无尽_UI_继续游戏->interactable = false;
}

void Data_主界面UI::play(std::string_view level, std::string_view scene) {
    // Stored first, so that the setting already names this level when the scene is loaded.
    settings().set_string("关卡", level);
    enter(scene);
}

void Data_主界面UI::enter(std::string_view scene) {
    world().load_scene(scene);
    ADController::bridge().ChaPing();
}

void Data_主界面UI::RandomLevel() {
    constexpr auto names = names_of(LevelName{});
    const int drawn = dice().whole(0, names.size());
    log_debug("{},{}", drawn, names[drawn]);
    // Finds the first map whose last level is not before the drawn one: 7 is past 食脑运动 at 6 but
    // not past 全面进攻 at 12, so it opens in 前院黑夜.
    const Map& map = *std::ranges::lower_bound(maps, static_cast<LevelName>(drawn), {}, &Map::last_level);
    (this->*map.open)(std::string(names[drawn]));
}

void Data_主界面UI::切换场景(const std::string& scene) {
    // The way back to the main menu skips ChaPing, which enter calls after loading.
    if (scene == "场景_主界面") return world().load_scene(scene);
    write_debug_line(scene);
    enter(scene);
}

void Data_主界面UI::Levels() {
    world().load_scene("场景_测试关卡选择");
    make_advertisement_choice();
}

void Data_主界面UI::Classic() {
    classicPanel->set_shown(true);
    make_advertisement_choice();
}

void Data_主界面UI::Sandbox() {
    sandboxPanel->set_shown(true);
    make_advertisement_choice();
}

void Data_主界面UI::无尽新游戏() {
    reset_endless_run();
    enter(endless_scene);
}

void Data_主界面UI::无尽继续游戏() {
    rewind_to_saved_wave();
    无尽下一波();
}

void Data_主界面UI::无尽下一波() {
    play(resumed_stage(endless_wave(1)), endless_scene);
}

void Data_主界面UI::退出游戏() {
    world().request_quit();
}

void Data_主界面UI::Yinsi() {
    ADController::bridge().YinSi();
}

void Data_主界面UI::KeFu() {
    ADController::bridge().KeFu();
}

void Data_主界面UI::MoreGame() {
    AndroidTool::single().MoreGame();
}

void Data_主界面UI::YesYinSi() {
    // ConsentPrompt reads this setting and hides its object once it is 1.
    settings().set_int("YinSi", 1);
    YinSi_Btns->set_shown(false);
    YinSiPanel->set_shown(false);
}

void Data_主界面UI::GameVideoCallBack() {
    // start checks the same setting, so the button stays hidden in later scenes too.
    settings().set_int("SandBoxUnLock", 1);
    if (GameVideoBtn) GameVideoBtn->set_shown(false);
}

}  // namespace hedgerow

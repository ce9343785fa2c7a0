/*
 * Declares the menu component whose methods the buttons call and whose fields a scene fills with
 * its widgets. The methods for a fixed map pass the level and that map's scene to play, while
 * modes without a level use enter alone. start and update bring the labels and buttons in line
 * with the stored settings.
 */
#pragma once

#include <string>

#include "platform/ui/widgets.h"

namespace hedgerow {

/// What the buttons of the main menu and of the level choice do. It keeps no state but the stored settings.
class Data_主界面UI final : public Component {
public:
    // A scene sets those that it has.
    Handle<Text> Coin_txt;
    Handle<Text> 无尽最高波数;
    // update makes it unresponsive while no endless run is saved.
    Handle<Button> 无尽_UI_继续游戏;
    Handle<Button> 无尽_UI_新游戏;
    Handle<Object> CloseBtn;
    // Must be set wherever Classic or ClassicClose can be called, as neither checks it.
    Handle<Object> classicPanel;
    Handle<Object> sandboxPanel;
    // Hidden once the setting SandBoxUnLock is 1.
    Handle<Object> GameVideoBtn;
    Handle<Object> YinSiPanel;
    Handle<Object> YinSi_Btns;

    // Each of these ties a map to its scene. RandomLevel reaches the first five through a table of
    // method pointers, so their signatures must stay alike.
    void 切换关卡_前院白天(const std::string& level) { play(level, "场景_关卡_前院白天"); }
    void 切换关卡_前院黑夜(const std::string& level) { play(level, "场景_关卡_前院黑夜"); }
    void 切换关卡_后院白天(const std::string& level) { play(level, "场景_关卡_后院白天"); }
    void 切换关卡_郊外白天(const std::string& level) { play(level, "场景_关卡_郊外白天"); }
    void 切换关卡_郊外黑夜(const std::string& level) { play(level, "场景_关卡_郊外黑夜"); }
    void 切换关卡_郊外黑夜本末倒置(const std::string& level) { play(level, "场景_关卡_郊外黑夜本末倒置"); }
    void 切换关卡_挑战_黄金时间(const std::string& level) { play(level, "场景_挑战_黄金时间"); }
    void 切换关卡_挑战_病毒性扩散(const std::string& level) { play(level, "场景_挑战_病毒性扩散"); }
    void 切换关卡_挑战_蘑菇派对(const std::string& level) { play(level, "场景_挑战_蘑菇派对"); }
    // Stores no level, so the setting 关卡 keeps its former value.
    void 随机盒子() { enter("场景_挑战_随机盒子"); }
    void RandomLevel();
    void 切换场景(const std::string& scene);

    void Levels();
    void Classic();
    void ClassicClose() { classicPanel->set_shown(false); }
    void Sandbox();
    void SandboxClose() { sandboxPanel->set_shown(false); }

    void 无尽新游戏();
    void 无尽继续游戏();
    void 无尽下一波();

    void 退出游戏();
    void Yinsi();
    void KeFu();
    void MoreGame();
    void YesYinSi();
    /// Called by the host.
    void GameVideoCallBack();

    // Buttons may be bound to these, to no effect.
    void NoAgreeYinSi() {}
    void SuiJiHeZi() {}
    void GameVideoUnLockSandbox() {}

    void start() override;
    void update() override;

    FIELDS(Component, Coin_txt, 无尽最高波数, 无尽_UI_继续游戏, 无尽_UI_新游戏, CloseBtn, classicPanel,
           sandboxPanel, GameVideoBtn, YinSiPanel, YinSi_Btns)
    METHODS(Component, 切换关卡_前院白天, 切换关卡_前院黑夜, 切换关卡_后院白天, 切换关卡_郊外白天,
            切换关卡_郊外黑夜, 切换关卡_郊外黑夜本末倒置, 切换关卡_挑战_黄金时间, 切换关卡_挑战_病毒性扩散,
            切换关卡_挑战_蘑菇派对, 随机盒子, RandomLevel, 切换场景, Levels, Classic, ClassicClose, Sandbox,
            SandboxClose, 无尽新游戏, 无尽继续游戏, 无尽下一波, 退出游戏, Yinsi, KeFu, MoreGame, YesYinSi,
            GameVideoCallBack, NoAgreeYinSi, SuiJiHeZi, GameVideoUnLockSandbox)

private:
    static void play(std::string_view level, std::string_view scene);
    // Loads the scene and then calls ChaPing on the host's bridge.
    static void enter(std::string_view scene);
};

}  // namespace hedgerow

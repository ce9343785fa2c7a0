#pragma once

#include "battlefield/cards_and_grid.h"
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/spawner.h"
#include "frontend/shop.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"
#include "support/game_test.h"

namespace hedgerow {

/// Plays levels with a bar of two slots, so that a test picks only the shooter and the sun flower.
class LevelTest : public GameTest {
protected:
    static constexpr std::string_view front_yard = "场景_关卡_前院白天";

    /// The pattern of a template's component: what a test writes to it shows in every later copy.
    template <class T>
    static T& pattern(std::string_view name) {
        return *world().template_named(name).get<T>();
    }

    static void shorten_bar(std::string_view scene) {
        world().template_named(scene).root().find("界面管理器")->get<Mannger_UI管理器>()->卡牌框数 = 2;
    }

    static void own_every_plant() {
        const auto& for_sale =
            world().template_named("场景_主界面").root().find("ShopManager")->get<ShopManager>()->data_s;
        for (std::size_t i = 0; i < for_sale.size(); ++i) settings().set_int("shop" + std::to_string(i), 1);
    }

    void enter(std::string_view scene, std::string_view level = "") {
        shorten_bar(scene);
        own_every_plant();
        if (!level.empty()) settings().set_string("关卡", level);
        load(scene);
    }

    void pick_cards() {
        tap("卡槽_豌豆射手");
        tap("卡槽_向日葵");
    }

    void begin_battle() {
        tap("开始战斗");
        ASSERT_TRUE(run_until([] { return level_ui().开始战斗; }, 2));
        run_frames();
    }

    /// The front yard in battle, without waves.
    void begin_quiet_battle(std::string_view scene = front_yard) {
        enter(scene);
        pick_cards();
        begin_battle();
    }

    /// Waves of basic walkers on route 1, the first after a second, then one every 20.
    static Data_刷怪器& set_waves(Data_刷怪器& waves, const std::vector<int>& counts) {
        waves.load_waves({});
        waves.最大波数 = static_cast<int>(counts.size());
        waves.first_route[0] = {&world().template_named("Obj_普通僵尸"), counts};
        waves.时间 = waves.初始出兵时间 = 1;
        waves.每波时间.assign(counts.size(), 20);
        waves.一大波攻势.assign(counts.size(), false);
        waves.最后一波.assign(counts.size(), false);
        return waves;
    }

    static Data_刷怪器& spawner() { return *level_ui().UI_刷怪器; }
    static Data_卡槽& slot(int number) { return *level_ui().UI_卡牌框集.at(number - 1); }
};

}  // namespace hedgerow

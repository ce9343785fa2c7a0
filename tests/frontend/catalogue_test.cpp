/*
 * Checks the catalogue through the buttons a player taps. The details of a selected kind must come
 * from its template, and a card must have exactly one entry.
 */
#include "frontend/catalogue.h"

#include "frontend/unit_facts.h"
#include "frontend_test.h"

namespace hedgerow {
namespace {

using Catalogue = FrontendTest;

TEST_F(Catalogue, ShowsTheSelectedKindWithTheNumbersOfItsTemplate) {
    Unit& walker = record_of(world().template_named("Obj_普通僵尸"));
    // Changed in the template before the catalogue opens, so 4321 can appear only if the view
    // reads the template.
    walker.生命值_上限值 = 4321;
    // Shown as the difference from 1: 0.25 - 1 gives -75%.
    walker.属性修正_火焰抗性 = 0.25f;
    const Mannger_图鉴管理器& view = *Mannger_图鉴管理器::GetMannger;
    tap("图鉴");
    EXPECT_EQ(view.UI_图鉴单位图片->color.a, 0);
    EXPECT_FALSE(visible("图鉴_普通僵尸"));

    for (const char* step : {"图鉴_豌豆射手", "僵尸图鉴", "图鉴_普通僵尸"}) tap(step);
    EXPECT_EQ(view.UI_图鉴单位图片->picture, portrait_of(walker));
    EXPECT_NE(view.UI_图鉴单位属性->text.find("生命：4321"), std::string::npos);
    EXPECT_NE(view.UI_图鉴单位抗性->text.find("火焰 -75%"), std::string::npos);
}

TEST_F(Catalogue, EveryKindWithACardHasAnEntryAndEveryEntryIsComplete) {
    tap("图鉴");
    tap("僵尸图鉴");
    for (const char* list : {"plant_cards", "zombie_cards"}) {
        for (const Object* card : world().template_named(list).root().children()) {
            // The prefix is cut by its length in bytes, so 卡槽_普通僵尸 leaves 普通僵尸.
            const std::string kind = card->name().substr(std::string_view("卡槽_").size());
            EXPECT_EQ(count("图鉴_" + kind), 1) << kind;
        }
    }
    for (const Data_图鉴主属性* entry : all<Data_图鉴主属性>()) {
        EXPECT_TRUE(entry->资源_图片 && !entry->资源_文字简介.empty() && !entry->资源_文字描述.empty())
            << entry->object().name();
    }
}

}  // namespace
}  // namespace hedgerow

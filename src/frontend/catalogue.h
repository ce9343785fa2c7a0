#pragma once

#include <string>

#include "platform/ui/widgets.h"

namespace hedgerow {

/// One kind's button in the catalogue, and what the catalogue shows of that kind.
class Data_图鉴主属性 final : public Component {
public:
    /// The picture and the attribute and resistance texts come from this template, unless they are given.
    const Template* unit = nullptr;
    Handle<Image> 显示图片;
    const Picture* 资源_图片 = nullptr;
    std::string 资源_文字属性;
    std::string 资源_文字简介;
    std::string 资源_文字抗性;
    std::string 资源_文字描述;
    /// Shown while it is the selected entry.
    Handle<Object> highlight;

    void 按下();

    void start() override;
    void update() override;

    FIELDS(Component, unit, 显示图片, 资源_图片, 资源_文字属性, 资源_文字简介, 资源_文字抗性, 资源_文字描述,
           highlight)
    METHODS(Component, 按下)
};

/// Gathers every entry that the content defines, and shows the selected one.
class Mannger_图鉴管理器 final : public Component {
public:
    static inline Handle<Mannger_图鉴管理器> GetMannger;
    Handle<Data_图鉴主属性> 当前选择图鉴;
    Handle<Image> UI_图鉴单位图片;
    Handle<Text> UI_图鉴单位简介;
    Handle<Text> UI_图鉴单位属性;
    Handle<Text> UI_图鉴单位描述;
    Handle<Text> UI_图鉴单位抗性;
    Handle<Text> unit_name;
    /// Covers the view while nothing is selected.
    Handle<Object> hint;
    /// The grids that take the entries.
    Handle<Object> plants;
    Handle<Object> zombies;

    void 更新图鉴();

    void on_create() override { GetMannger = this; }
    void start() override;
    void update() override { 更新图鉴(); }

    FIELDS(Component, 当前选择图鉴, UI_图鉴单位图片, UI_图鉴单位简介, UI_图鉴单位属性, UI_图鉴单位描述,
           UI_图鉴单位抗性, unit_name, hint, plants, zombies)
    METHODS(Component, 更新图鉴)
};

}  // namespace hedgerow

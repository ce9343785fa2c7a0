#pragma once

#include "platform/scene/object.h"

namespace hedgerow {

/// A row's strip: lists whoever enters it under that row.
class Data_行单位集主属性 final : public Component {
public:
    int 序号 = 1;

    void on_trigger_enter(Object& other) override;

    FIELDS(Component, 序号)
};

/// A water lane: tells the units inside it that they are in water.
class Data_水路判断 final : public Component {
public:
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;
};

/// The line behind the mowers: a zombie that brings its head this far wins.
class Data_失败底线 final : public Component {
public:
    void on_trigger_enter(Object& other) override;
};

/// The edge of the world: destroys whatever enters it.
class Wj_边界 final : public Component {
public:
    void on_trigger_enter(Object& other) override { other.destroy(); }
};

}  // namespace hedgerow

#pragma once

#include "platform/scene/object.h"

namespace hedgerow {

class Data_单位主属性;
class Dropdown;
class Image;
class InputField;
class Switch;

/// The sandbox's share of the level interface: the controls, and the values last read from them.
class SandboxPanel {
public:
    Handle<Dropdown> 沙盒数据栏_阵营, 沙盒数据栏_方向;
    Handle<Image> 沙盒数据栏_暂停;
    Handle<InputField> 沙盒数据栏_生命值, 沙盒数据栏_临界值, 沙盒数据栏_防具值, 沙盒数据栏_攻击力,
        沙盒数据栏_移动速度, 沙盒数据栏_移动动画, 沙盒数据栏_攻击动画, 沙盒数据栏_攻击范围, 沙盒数据栏_尺寸;
    Handle<Switch> 沙盒数据栏_无法移动, 沙盒数据栏_无法攻击, 沙盒数据栏_植物叠加, 沙盒数据栏_无敌,
        沙盒数据栏_白天;

    int 沙盒数据_阵营 = 0;
    float 沙盒数据_方向 = 0;
    float 沙盒数据_生命值 = 0;
    float 沙盒数据_临界值 = 0;
    float 沙盒数据_防具值 = 0;
    float 沙盒数据_攻击力 = 0;
    float 沙盒数据_移动速度 = 0;
    float 沙盒数据_移动动画 = 0;
    float 沙盒数据_攻击动画 = 0;
    float 沙盒数据_攻击范围 = 0;
    float 沙盒数据_尺寸 = 0;
    bool 沙盒数据_无法移动 = false;
    bool 沙盒数据_无法攻击 = false;
    bool 沙盒数据_植物叠加 = false;
    bool 沙盒数据_无敌 = false;

    void 沙盒按钮_暂停();
    void 沙盒按钮_初始化();

    /// Fills the inputs with a kind's statistics, for the player to edit.
    void show_statistics(const Data_单位主属性& kind);
    void clear_statistics();
    /// Gives a unit that has just been placed the panel's side, direction, statistics and switches.
    void apply_sandbox_values(Data_单位主属性& unit) const;

protected:
    void read_sandbox_controls();
    void list_sandbox_fields(FieldList& fields);
};

}  // namespace hedgerow

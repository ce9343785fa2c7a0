#pragma once

#include <array>
#include <string_view>

namespace hedgerow {

class Object;

enum class 伤害_攻击类型 { 切割, 刺穿, 钝伤, 爆炸, 元素 };
enum class 伤害_属性类型 { 能量, 音波, 物理, 毒液, 魔法, 火焰, 闪电 };
enum class 伤害_弹药类型 { 啃食近战, 常规近战, 直线弹药, 投掷弹药, 特殊弹药, 范围伤害 };
using enum 伤害_攻击类型;
using enum 伤害_属性类型;
using enum 伤害_弹药类型;

constexpr std::array<std::string_view, 5> names_of(伤害_攻击类型) {
    return {"切割", "刺穿", "钝伤", "爆炸", "元素"};
}
constexpr std::array<std::string_view, 7> names_of(伤害_属性类型) {
    return {"能量", "音波", "物理", "毒液", "魔法", "火焰", "闪电"};
}
constexpr std::array<std::string_view, 6> names_of(伤害_弹药类型) {
    return {"啃食近战", "常规近战", "直线弹药", "投掷弹药", "特殊弹药", "范围伤害"};
}

/// The three types of a hit, which choose the resistances that it meets.
struct HitKind {
    伤害_攻击类型 attack;
    伤害_属性类型 element;
    伤害_弹药类型 ammunition;

    bool is_melee() const { return ammunition == 啃食近战 || ammunition == 常规近战; }
    /// Strikes and shots ring on armour; bites, rays and blasts do not.
    bool clangs() const { return ammunition == 常规近战 || ammunition == 直线弹药 || ammunition == 投掷弹药; }
};

/// One blow, as its receivers see it.
struct Hit : HitKind {
    float amount;
    bool pierces_armour;
    /// The unit that struck, or the shot itself.
    Object& attacker;
};

/// A component that hears every hit on its object, in component order.
class HitReceiver {
public:
    virtual void 事件响应_伤害(const Hit& hit) = 0;

protected:
    ~HitReceiver() = default;
};

/// A component of an attacker that can make every resistance count twice.
class ResistanceDoubler {
public:
    virtual bool doubles_resistances() const = 0;

protected:
    ~ResistanceDoubler() = default;
};

}  // namespace hedgerow

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/hit.h"
#include "platform/scene/object.h"

namespace hedgerow {

class Armature;
class BoxCollider;
class Data_单位主属性;

using Unit = Data_单位主属性;
/// Entries read as empty once their unit is gone.
using Units = std::vector<Handle<Unit>>;

enum class 单位_碰撞类型 { 地面, 低矮, 伏地, 地底, 低空, 飞行, 无 };
using enum 单位_碰撞类型;

constexpr std::array<std::string_view, 7> names_of(单位_碰撞类型) {
    return {"地面", "低矮", "伏地", "地底", "低空", "飞行", "无"};
}

// The values of 判断_阵营.
inline constexpr int plant_side = 1;
inline constexpr int zombie_side = 2;

inline constexpr std::string_view unit_tag = "单位";
inline constexpr std::string_view water_tag = "水路";

/// Everything that the battle knows about one plant or zombie; the behaviour beside it decides what it does.
class Data_单位主属性 final : public Component, public HitReceiver {
public:
    // Identity and tribe.
    Handle<Armature> Data_Arm;
    bool 未解锁 = false;  ///< Its card is still to be bought in the shop.
    Units 承载单位;       ///< Those who stand on this water base.
    std::string 状态机_状态;
    Handle<Data_单位主属性> 替受伤害;  ///< Takes this unit's hits and statuses in its place.
    bool 无尽创建 = false;             ///< Rebuilt from the endless save; true during its first frame only.
    bool 铲除 = false;
    bool spent = false;  ///< A one-shot that has acted, which the endless save leaves out.
    Vec2 初始位置;
    std::string 标签;  ///< The kind; its template is "Obj_" followed by this.
    std::string 种族;
    bool 绿卡 = true;
    bool 种族_豌豆 = false;
    bool 种族_向日葵 = false;
    bool 种族_荆棘 = false;
    bool 种族_蘑菇 = false;
    bool 种族_迅猛萝 = false;
    bool 种族_种子 = false;
    bool 种族_骑士 = false;
    bool 种族_动物 = false;
    bool 种族_魔法 = false;
    bool 种族_燃爆 = false;

    // Health and energy.
    float 生命值_上限值 = 0;
    float 生命值_当前值 = 0;  ///< Never clamped.
    float 生命值_临界值 = 0;  ///< At or below it a zombie has lost its head.
    int 生命值_临界状态 = 0;  ///< The stage of its damaged look, kept by the behaviour.
    int 宇宙能量_上限值 = 0;
    int 宇宙能量_当前值 = 0;

    // Armour.
    std::string 防具_名称;  ///< Empty: no armour, whatever its points.
    float 防具_上限值 = 0;
    float 防具_当前值 = 0;
    int 防具_临界状态 = 0;
    float 防具_修正_穿刺抗性 = 1;
    float 防具_修正_钝击抗性 = 1;
    float 防具_修正_爆炸抗性 = 1;
    float 防具_修正_切割抗性 = 1;
    float 防具_修正_物理抗性 = 1;
    float 防具_修正_元素抗性 = 1;
    float 防具_修正_火焰抗性 = 1;
    bool 防具_特性_穿透抵挡 = false;
    bool 防具_特性_免疫冰冻 = false;
    bool 防具_特性_仅局部保护 = false;
    bool 防具_特性_仅前端保护 = false;
    bool 防具_特性_金属 = false;

    // Motion and attack.
    float 移动_移动速度 = 0;
    float 攻击_范围 = 0;
    float 攻击_伤害值 = 0;  ///< Rebuilt every frame from the next field, which takes its value at the start.
    float 攻击_初始伤害值 = 0;
    float 攻击_间隔 = 0;  ///< The charge so far.
    float 攻击_间隔上限 = 0;

    // Decisions.
    Handle<Data_单位主属性> 判断_当前目标;
    float 判断_前进方向 = 0;  ///< +1 right, -1 left.
    float 判断_当前方向 = 0;
    int 判断_阵营 = 0;
    int 判断_行 = 0;  ///< 1 to 6; 0 outside every row.
    int 判断_体型 = 1;
    bool 判断_已死亡 = false;  ///< Bitten down and counted.
    float 判断_高度 = 0;       ///< How far the figure is lifted off the ground.
    float 判断_身高 = 0;
    float 判断_厚度 = 0;  ///< Slack that others subtract from their distance to it.
    bool 判断_障碍物 = false;
    bool 判断_占据格子 = false;
    bool 判断_外层植物 = false;
    bool 判断_移动型单位 = false;
    bool 判断_在水中 = false;
    bool 判断_轮胎 = false;
    bool 判断_Boss = false;
    bool 判断_雄性 = true;
    bool 判断_雌性 = false;
    bool 判断_生物 = true;
    bool 判断_机械 = false;
    bool 判断_近战 = false;
    单位_碰撞类型 判断_碰撞类型 = 地面;

    // Planting.
    bool 底座_水承载 = false;
    bool 种植判断_普通 = false;
    bool 种植判断_外壳 = false;
    bool 种植判断_底座 = false;
    bool 种植判断_咖啡豆 = false;
    bool 种植判断_宇宙豆 = false;
    bool 种植判断_不能种植在水承载 = false;

    // Lasting multipliers.
    float 属性修正_尺寸 = 1;
    float 属性修正_Y碰撞体 = 1;  ///< The height of its box in the world.
    float 属性修正_穿刺抗性 = 1;
    float 属性修正_钝击抗性 = 1;
    float 属性修正_爆炸抗性 = 1;
    float 属性修正_切割抗性 = 1;
    float 属性修正_物理抗性 = 1;
    float 属性修正_近战抗性 = 1;
    float 属性修正_毒液抗性 = 1;
    float 属性修正_火焰抗性 = 1;
    float 属性修正_元素抗性 = 1;
    float 属性修正_正面物理抗性 = 1;
    float 状态_移动动画 = 1;  ///< The base of 属性修正_移动速度.
    float 状态_攻击动画 = 1;  ///< The base of 属性修正_攻击速度.

    // Traits.
    bool 特征_无敌 = false;
    bool 特性_天生可下水 = false;
    bool 特性_可下水 = false;
    bool 特性_非实体单位 = false;
    bool 特性_可被大蒜换行 = false;
    bool 特性_使用咖啡豆 = false;
    bool 特性_穿透抵挡 = false;
    bool 特性_跨越阻挡 = false;
    bool 特性_子弹穿透 = false;
    bool 特性_免疫冰冻 = false;
    bool 特性_免疫黏糊 = false;
    bool 特性_免疫食物中毒 = false;
    bool 特性_免疫碾压秒杀 = false;
    bool 特性_投掷阻挡 = false;
    bool 特性_扎破轮胎 = false;
    bool 特性_金属 = false;
    bool 特性_金属绑定物 = false;
    bool 特性_点燃豌豆 = false;
    bool 特性_不能被铲掉 = false;
    bool 特性_不受友方伤害 = false;
    bool 状态_免疫伤害 = false;
    bool 状态_无法移动 = false;
    bool 状态_无法攻击 = false;
    int 状态_蛇草头 = 1;

    // Statuses: timers, marks and levels, each active while above 0.
    float 状态_受伤 = 0;
    float 状态_冰冻 = 0;
    float 状态_史莱姆点燃 = 0;
    float 状态_忍者隐身 = 0;
    float 状态_蝴蝶兰加速 = 0;
    float 状态_恶魔坚果墙诅咒 = 0;
    float 状态_狙击豌豆瞄准标志 = 0;
    float 状态_黑暗骑士守护 = 0;
    float 状态_Z射线 = 0;
    float 状态_全息花圈 = 0;
    float 状态_魅惑 = 0;
    float 状态_毒蝎草毒素 = 0;
    float 状态_榴莲毒素 = 0;
    float 状态_毒樟木毒素 = 0;
    float 状态_电磁 = 0;
    float 状态_伤残 = 0;
    float 状态_Z护盾 = 0;
    float 状态_豌豆教父BUFF = 0;
    float 状态_天使棉BUFF = 0;
    float 状态_豌豆田BUFF = 0;
    float 状态_荆棘魔地刺休眠 = 0;
    float 状态_骑士向日葵BUFF = 0;
    float 状态_迅猛萝幼苗BUFF = 0;
    float 状态_迅猛萝猎手BUFF = 0;
    float 状态_荆棘剑龙BUFF = 0;
    float 状态_大蒜 = 0;
    float 状态_贪食茄贡品 = 0;
    float 状态_超新星晕眩 = 0;
    float 状态_周刊僵尸狂暴 = 0;
    float 状态_橄榄球巨尸狂暴 = 0;
    float 状态_大蒜晕眩 = 0;
    float 状态_油糊地衣油糊 = 0;
    float 状态_黏糊 = 0;
    float 状态_被吞噬 = 0;
    float 状态_潜行 = 0;
    float 状态_宇宙坚果BUFF = 0;
    float 状态_国王菇BUFF = 0;
    float 状态_魔法柠檬BUFF = 0;
    float 状态_胡萝卜角龙BUFF = 0;
    float 状态_胡萝卜角龙防御 = 0;
    float 状态_双子向日葵BUFF = 0;
    float 状态_嘈杂石榴BUFF = 0;
    float 状态_野虎草BUFF = 0;
    float 状态_钢地刺BUFF = 0;
    float 状态_吃了宅宅萝卜 = 0;
    float 状态_沉默苹果沉默 = 0;
    float 状态_蒲公英花粉 = 0;
    float 状态_眩晕 = 0;
    float 状态_公主向日葵状态 = 0;
    float 状态_公主向日葵状态时间 = 0;
    float 状态_魔法书叶状态 = 0;
    float 状态_魔法书叶状态时间 = 0;
    float 状态_骑士狂暴 = 0;

    // Derived from the statuses anew every frame.
    float 属性修正_移动速度 = 1;
    float 属性修正_攻击速度 = 1;
    float 属性修正_全局速度 = 1;
    float 属性修正_伤害值 = 1;
    float 属性修正_受到伤害 = 1;
    float 状态_伤害抗性 = 1;
    float 状态_爆炸抗性 = 1;
    float 状态_火焰抗性 = 1;
    float 状态_物理抗性 = 1;
    float 状态_魔法抗性 = 1;
    float 状态_穿刺抗性 = 1;
    float 状态_切割抗性 = 1;
    float 状态_钝击抗性 = 1;
    float 状态_毒液抗性 = 1;
    float 状态_防具物理抗性 = 1;
    bool 特征_无法移动 = false;
    bool 特征_无法攻击 = false;
    bool 特性_无法被单位检测 = false;
    bool 特性_无法被子弹检测 = false;
    float 颜色_透明度 = 1;
    Color 颜色_当前颜色;
    Color 颜色_显示颜色;  ///< Eases toward the tint above.

    Vec2 position() const { return object().position(); }
    float x() const { return position().x; }
    float y() const { return position().y; }
    /// Its attack range at its present size.
    float reach() const { return 攻击_范围 * 属性修正_尺寸; }
    /// Its body height at its present size.
    float stature() const { return 判断_身高 * 属性修正_尺寸; }
    /// Its damage with the statuses' multiplier.
    float boosted_damage() const { return 攻击_伤害值 * 属性修正_伤害值; }
    /// `value` divided by its size; 0 for a unit that has no size.
    float per_size(float value) const { return 属性修正_尺寸 > 1e-6f ? value / 属性修正_尺寸 : 0; }
    bool has_armour() const { return 防具_当前值 > 0 && !防具_名称.empty(); }
    bool above_critical() const { return 生命值_当前值 > 生命值_临界值; }
    bool blocks_piercing() const { return (has_armour() && 防具_特性_穿透抵挡) || 特性_穿透抵挡; }
    /// Its armour covers only its front or some other part of it.
    bool partly_armoured() const { return 防具_特性_仅前端保护 || 防具_特性_仅局部保护; }
    /// Level with it counts as behind; a unit that faces nowhere has no behind.
    bool has_behind_it(const Object& other) const;

    /// The lasting part of a godfather's blessing, which raises its maximum but not its present health.
    void grant_godfather_bonus();
    static constexpr float godfather_health = 300;

    void 事件响应_伤害(const Hit& hit) override;
    void 事件响应_防具伤害(const Hit& hit);
    /// Lengthens the named status to `时间` seconds; it never shortens one.
    void 事件响应_状态(std::string_view 状态, float 时间);

    void 定义_状态定义();
    void 定义_颜色定义();
    bool 判断_目标判断_毒蝎草毒素爆炸(const Unit& data) const;

    void on_create() override;
    void start() override;
    void update() override;
    void late_update() override;
    void on_destroy() override;
    void list_fields(FieldList& fields) override;

private:
    void board_water_base();
    void come_back_as_mushroom();
    void burst_with_poison();
    bool drowns() const;

    void take(const Hit& hit);
    void count_bite_kill(const Hit& hit);
    void split_if_infected();

    Handle<BoxCollider> collider_;
};

}  // namespace hedgerow

#include "battlefield/camera_shake.h"
#include "platform/scene/world.h"
#include "units/plants/sleeping.h"

namespace hedgerow {

/// Blows up as soon as it is awake: over seven rows against enemies, then close by against all but mushrooms.
class AI_毁灭菇ai final : public Sleeping<PassivePlant> {
public:
    const Template* 物体_光芒 = nullptr;
    Clips 音效_攻击;

    FIELDS(Sleeping, 物体_光芒, 音效_攻击)

private:
    static constexpr HitKind blast{爆炸, 物理, 范围伤害};
    static constexpr Stances above_ground{地面, 低矮, 伏地, 低空, 飞行};

    std::string_view waking_state() const override { return "attack"; }

    void 行动_生命值检测() override {
        if (alive(unit())) return;
        if (asleep()) return object().destroy();
        enter("death");
    }

    bool 判断_目标判断(const Unit& data) const override {
        return open_enemy(unit(), data, above_ground) && gap_in_x(unit(), data) <= unit().reach();
    }

    bool 判断_目标判断_小范围(const Unit& data) const {
        return alive(data) && !data.种族_蘑菇 && detectable(data) && stands(data, above_ground) &&
               gap_in_x(unit(), data) <= 4 * unit().属性修正_尺寸;
    }

    void attack() override {
        unit().spent = true;
        play_one(音效_攻击);
        spawn(物体_光芒, {});
        blast_wide();
        blast_close();
    }

    void blast_wide() {
        for (int rows_away : {0, 1, 2, 3, -1, -2, -3}) {
            for (Unit* other : units_in_row(unit().判断_行 + rows_away)) {
                if (!判断_目标判断(*other)) continue;
                hurt_armour_first(object(), *other, unit().boosted_damage(), blast);
                flash(*other);
            }
        }
    }

    void blast_close() {
        for (Unit* other : three_rows(unit().判断_行)) {
            if (!判断_目标判断_小范围(*other)) continue;
            strike(object(), *other, unit().boosted_damage(), blast, /*pierces_armour=*/true);
        }
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_END") return enter("death");
        if (event == "ZD") shake_camera(0.1f);
        Sleeping::响应_事件响应(event);
    }

    std::optional<float> animation_speed() const override {
        return in_state("death") ? pace() * dice().between(1.3f, 1.4f) : Sleeping::animation_speed();
    }

    int draw_offset() const override { return in_state("death") ? 1000 : 0; }
};
REGISTER_COMPONENT(AI_毁灭菇ai);

}  // namespace hedgerow

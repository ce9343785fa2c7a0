#include "battlefield/camera_shake.h"
#include "battlefield/game_manager.h"
#include "projectiles/lobbed_shot.h"

namespace hedgerow {

/// Touches nothing on its way; a moment after landing it blasts its row and stuns the living.
class BAI_宇宙西瓜子弹ai final : public ArcingShot {
public:
    Handle<ShotRecord> Data_主属性;

    BAI_宇宙西瓜子弹ai() : ArcingShot({钝伤, 能量, 范围伤害}, {地面, 低矮, 伏地}) {}

    bool 判断_目标判断(const Unit& data) const override {
        return data.判断_阵营 != Data_主属性->判断_阵营 && !data.特性_无法被子弹检测 &&
               stands(data, traits().targets) && gap_to(data) <= 2.2f && data.判断_行 == Data_主属性->判断_行;
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK") blast();
        ArcingShot::响应_事件响应(event);
    }

    /// Its death carries the blast, so unlike that of other shots it waits out a pause.
    void update() override {
        if (命中) figure().set_time_scale(game_speed() > 0 ? 1 : 0);
    }

    FIELDS(ArcingShot, Data_主属性)

private:
    void touch(Unit& /*unit*/) override {}

    void blast() {
        play_one(音效_攻击);
        shake_camera(0.15f);
        for (Unit* other : units_in_row(Data_主属性->判断_行)) {
            if (!判断_目标判断(*other)) continue;
            fall_on(*other, Data_主属性->攻击_伤害值, traits().hit);
            if (!other->判断_Boss && other->判断_生物) give_status(*other, "眩晕", 2);
        }
    }
};
REGISTER_COMPONENT(BAI_宇宙西瓜子弹ai);

}  // namespace hedgerow

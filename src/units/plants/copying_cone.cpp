/*
 * Starts in redy unless 无尽创建 is set on its unit, and on the REDY event replaces the qualifying
 * allies in three rows with spawned copies. After REDY_END it stands and fights as a shooter. A
 * copy goes through the same first state, so the change can spread beyond the first plant's reach.
 */
#include "platform/scene/world.h"
#include "units/plants/shooter.h"

namespace hedgerow {

/// Turns the plain plants around it into copies of itself, which do the same in their turn.
class AI_复制松果ai final : public Shooter {
    std::string_view first_state() const override { return unit().无尽创建 ? "stand" : "redy"; }

    void 响应_事件响应(std::string_view event) override {
        if (event == "REDY") copy_over_neighbours();
        if (event == "REDY_END") enter("stand");
        Shooter::响应_事件响应(event);
    }

    bool 判断_目标判断_变形(const Unit& data) const {
        const Unit& self = unit();
        return open_ally(self, data) && data.种植判断_普通 && data.移动_移动速度 == 0 &&
               data.标签 != "复制松果" && distance(self, data) <= self.属性修正_尺寸 * 4;
    }

    void copy_over_neighbours() {
        play_one(音效_攻击);
        for (Unit* other : three_rows(unit().判断_行)) {
            if (判断_目标判断_变形(*other)) copy_over(*other);
        }
    }

    void copy_over(Unit& neighbour) {
        Unit* copy = spawn<Unit>(world().find_template("Obj_复制松果"), neighbour.position());
        // The copy is made before the neighbour is removed, so a failed spawn leaves the neighbour
        // as it was.
        if (!copy) return;
        copy->判断_阵营 = unit().判断_阵营;
        copy->判断_前进方向 = unit().判断_前进方向;
        // Zero health makes the neighbour count as dead even while its object is still waiting to
        // go.
        neighbour.生命值_当前值 = 0;
        neighbour.object().destroy();
    }

    Launch next_shot() const override { return {.damage = unit().攻击_伤害值, .speed = 18, .height = 2.1f}; }

    std::optional<float> animation_speed() const override {
        return in_state("redy") ? move_pace() * wobble() : Shooter::animation_speed();
    }
};
REGISTER_COMPONENT(AI_复制松果ai);

}  // namespace hedgerow

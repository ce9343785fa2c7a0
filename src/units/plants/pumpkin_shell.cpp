/*
 * Draws the shell as two armatures, the unit's own figure in front and a spawned one behind, so
 * that a guest plant fits between. The back half has no logic: position, scale, animation, speed
 * and look are copied to it from the front, and it is destroyed along with it.
 */
#include <algorithm>

#include "platform/scene/world.h"
#include "units/plants/wall.h"

namespace hedgerow {

/// A wall around another plant, drawn in two halves with that plant between them.
class AI_南瓜罩ai final : public Wall {
public:
    const Template* 物体_内部 = nullptr;
    Handle<Armature> B_Arm;  ///< The back half.

    void start() override {
        B_Arm = spawn<Armature>(物体_内部, unit().position());
        figure().show("内部", -1);
        if (B_Arm) B_Arm->show("身体", -1);
        Wall::start();
    }

    void 行动_动画更新() override {
        block_as_high_as_its_guest();
        // Noted before the base update, after which the difference may be gone and the back half
        // would miss the change.
        const bool changes_animation = state() != 状态机_当前动画;
        Wall::行动_动画更新();
        if (!B_Arm) return;
        B_Arm->object().set_position(unit().position() + Vec2{0, unit().判断_高度});
        B_Arm->object().set_scale(object().scale());
        // Follows the base update, so that it copies the animation the front has just taken up.
        if (changes_animation) B_Arm->fade_in(figure().animation());
        B_Arm->set_time_scale(figure().time_scale());
    }

    void 行动_层更新() override {
        Wall::行动_层更新();
        // The offset of -1 puts it behind the guest, while the front half is drawn at 5.
        if (B_Arm) B_Arm->set_draw_order(draw_order(unit().y(), -1));
    }

    void on_destroy() override {
        // The back half is a separate object and would otherwise stay on the lawn.
        if (B_Arm) B_Arm->object().destroy();
    }

    FIELDS(Wall, 物体_内部, B_Arm)

private:
    int draw_offset() const override { return 5; }

    void show_damage() override {
        // The health band serves as the display index, so both halves show the same stage of
        // damage.
        if (change_look(unit(), health_band(), {"身体"}) && B_Arm) B_Arm->show("内部", health_band());
    }

    void block_as_high_as_its_guest() {
        // Cleared first, or its own earlier true would be found again below and outlast the guest
        // that caused it.
        unit().特性_跨越阻挡 = false;  // It is itself among the units at its foot.
        unit().特性_跨越阻挡 = std::ranges::any_of(units_at(unit().position()), &Unit::特性_跨越阻挡);
    }
};
REGISTER_COMPONENT(AI_南瓜罩ai);

}  // namespace hedgerow

/*
 * Pairs a jumping biter with a den that marks its home; start spawns the den and ties it to the
 * dog. The dog prefers prey in its present row, then looks into the rows beside 初始行, and otherwise
 * returns to 初始位置. Animation events drive a jump: JUMP1 lifts it out of its row, the state machine
 * glides it along y, JUMP0 stops the glide and JUMP_END lands it.
 */
#include "battlefield/cards_and_grid.h"
#include "battlefield/water_base.h"
#include "platform/scene/world.h"
#include "units/plants/melee_plant.h"

namespace hedgerow {

/// Holds a corn dog's home cell; neither outlives the other.
class AI_玉米狗窝ai final : public PassivePlant {
public:
    // Must be set before the first health check, since an empty handle makes the den destroy
    // itself.
    Handle<Object> 主人;

    void 行动_生命值检测() override {
        if (!主人) object().destroy();
        PassivePlant::行动_生命值检测();
    }

    void on_destroy() override {
        // The other half of the bond: a den that is destroyed first takes its dog along.
        if (主人) 主人->destroy();
    }

    FIELDS(PassivePlant, 主人)

private:
    /// Behind the dog: it stands at its own door.
    int draw_offset() const override { return -1; }
};
REGISTER_COMPONENT(AI_玉米狗窝ai);

/// Bites in its own row, jumps after enemies in the rows beside its den, and comes home when they are clear.
class AI_玉米狗ai final : public MeleePlant {
public:
    const Template* 物体_空格 = nullptr;  ///< The den.
    Vec2 跳跃位置;
    Vec2 初始位置;
    int 初始行 = 0;
    float 跳跃速率 = 0;

    void start() override {
        if (unit().无尽创建) {
            // Put back before 初始位置 is read below, so that home and den are placed at the stored
            // position.
            object().set_position(unit().初始位置);
            board_base_underfoot(unit());
        }
        MeleePlant::start();
        初始位置 = unit().position();
        if (auto* den = spawn<AI_玉米狗窝ai>(物体_空格, 初始位置)) {
            den->主人 = &object();
            den->Data_主属性->判断_阵营 = unit().判断_阵营;
        }
    }

    bool 判断_目标判断(const Unit& data) const override {
        return nearest_prey(unit(), data) && in_front(unit(), data, data.判断_厚度);
    }

    bool 判断_目标判断_跳跃(const Unit& data) const {
        const Unit& self = unit();
        // Rows are measured from home, not from where the dog stands: with home in row 3, a dog in
        // row 4 cannot go on to row 5.
        return worthy_prey(self, data) && in_front(self, data, data.判断_厚度) &&
               gap_in_x(self, data) <= self.reach() && std::abs(data.判断_行 - 初始行) <= 1 &&
               nearer_than_held(self, data);
    }

    void 行动_目标集判断() override {
        // 初始行 stays 0 until the state machine first copies the row, and without it the
        // neighbouring rows are unknown.
        if (unit().判断_行 == 0 || 初始行 == 0) return;
        take_each_target();
        if (target() || in_state("jump")) return;
        chase();
        // If chase has just begun a jump, the state is no longer stand and the way home is not
        // taken.
        if (in_state("stand") && unit().y() != 初始位置.y) jump_to(初始位置);
    }

    void 行动_状态机() override {
        if (初始行 == 0) 初始行 = unit().判断_行;
        MeleePlant::行动_状态机();
        if (between_rows_) glide();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "JUMP1") take_off();
        if (event == "JUMP0") 跳跃速率 = 0;
        if (event == "JUMP_END") land();
        MeleePlant::响应_事件响应(event);
    }

    FIELDS(MeleePlant, 物体_空格, 跳跃位置, 初始位置, 初始行, 跳跃速率)

private:
    static constexpr float glide_speed = 20;

    void chase() {
        for (int row : {初始行 + 1, 初始行 - 1}) {
            for (const Unit* other : row_registry(row)) {
                if (!other || !判断_目标判断_跳跃(*other)) continue;
                // Its own x with the prey's y, so the jump changes the row and not the column. The
                // first match ends the search even if no cell is found there.
                if (const Object* cell = cell_at({unit().x(), other->y()})) jump_to(planting_point(*cell));
                return;
            }
        }
    }

    void jump_to(Vec2 destination) {
        跳跃位置 = destination;
        restart("jump");
    }

    void take_off() {
        lift_from_row(unit());
        unit().判断_碰撞类型 = 飞行;
        跳跃速率 = 1;
        between_rows_ = true;
    }

    void glide() {
        // At a pace of 1 and a frame of 0.02 seconds the step is 0.4; with 0.3 left to go it snaps
        // to the goal instead of overshooting.
        const float step = 跳跃速率 * glide_speed * move_pace() * frame_time;
        const float way_left = 跳跃位置.y - unit().y();
        if (std::abs(way_left) <= step) return arrive();
        object().move_by({0, std::copysign(step, way_left)});
    }

    void arrive() {
        // Moved first, so that it is handed back to the rows at its destination and not short of
        // it.
        object().set_position(跳跃位置);
        hand_back_to_rows(unit());
        between_rows_ = false;
    }

    void land() {
        // JUMP0 may have stopped the glide short of the goal; arriving here keeps the dog from
        // landing while it belongs to no row.
        if (between_rows_) arrive();
        enter("stand");
        unit().判断_碰撞类型 = 地面;
        board_base_underfoot(unit());
    }

    // True from take_off until arrive, while the dog is lifted out of its row and the state
    // machine has to move it.
    bool between_rows_ = false;
};
REGISTER_COMPONENT(AI_玉米狗ai);

}  // namespace hedgerow

/*
 * Sets up to four guards on nearby land cells at his start, then works as a caster whose effect
 * reaches all rows. One fitting mushroom on his side is enough of a target to begin an attack; the
 * attack itself then goes through all rows again and gives the favour to those that qualify.
 */
#include <algorithm>

#include "battlefield/cards_and_grid.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "projectiles/marked_status.h"
#include "units/plants/sleeping.h"

namespace hedgerow {
namespace {

constexpr MarkedStatus royal_favour{"国王菇BUFF", &Unit::状态_国王菇BUFF, 10};

/// From the king's foot to the cells on his right and left, below and above.
constexpr Vec2 guard_posts[] = {{2.5f, 0}, {-2.5f, 0}, {0, -2}, {0, 3}};

const Object* land_cell_near(Vec2 point) {
    for (const Object* found : physics().in_box(Box::around(point, {2, 0}))) {
        const auto* cell = found->get<Data_地图格子>();
        // The first land cell found is taken, not the nearest; a point with none near it yields
        // null, and that post stays empty.
        if (cell && cell->格子类型_地面可放置) return found;
    }
    return nullptr;
}

}  // namespace

/// Arrives with guards around him, even in his sleep; awake, he rouses every mushroom of his side.
class AI_国王菇ai final : public Sleeping<Plant> {
public:
    const Template* 物体_召唤物 = nullptr;
    const Template* 物体_BUFF = nullptr;
    Clips 音效_攻击;

    FIELDS(Sleeping, 物体_召唤物, 物体_BUFF, 音效_攻击)

private:
    void start() override {
        Sleeping::start();
        if (unit().无尽创建) return;
        for (Vec2 post : guard_posts) {
            const Object* cell = land_cell_near(unit().position() + post);
            if (cell) 召唤(cell->position().x, cell->position().y - 0.5f);
        }
    }

    void 召唤(float x, float y) const {
        const auto fills_cell = [](const Unit* other) {
            return other->判断_占据格子 && other->种植判断_普通;
        };
        // A post already held by an ordinary plant that fills its cell gets no guard, so none is
        // stacked on another.
        if (std::ranges::any_of(units_at({x, y}), fills_cell)) return;
        Unit* guard = spawn<Unit>(物体_召唤物, {x, y});
        if (!guard) return;
        // Direction and side are copied from him, so that the guard faces his way and fights for
        // his side.
        guard->判断_前进方向 = unit().判断_前进方向;
        guard->判断_阵营 = unit().判断_阵营;
    }

    bool 判断_目标判断(const Unit& data) const override {
        return open_ally(unit(), data) && &data != &unit() && data.种族_蘑菇 && data.种植判断_普通;
    }

    bool 判断_目标判断_范围(const Unit& data) const { return 判断_目标判断(data) && !data.特性_非实体单位; }

    void 行动_目标集判断() override {
        if (charged()) take_first_target(all_rows());
    }

    void charge() override {
        // Asleep he gathers no charge, and without it no target is sought.
        if (!asleep()) Sleeping::charge();
    }

    void attack() override {
        discharge();
        for (Unit* other : all_rows()) {
            if (判断_目标判断_范围(*other)) royal_favour.give(*other, 物体_BUFF);
        }
    }
};
REGISTER_COMPONENT(AI_国王菇ai);

}  // namespace hedgerow

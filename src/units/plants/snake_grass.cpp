/*
 * The head count in 状态_蛇草头 sets both the strength of a bite and the heads shown on the figure. A
 * hit that kills it is answered in 事件响应_伤害 by a flight to the cell 3 behind it or by the loss of a
 * head, and either one restores full health.
 */
#include "battlefield/cards_and_grid.h"
#include "battlefield/plant_hooks.h"
#include "battlefield/water_base.h"
#include "units/plants/melee_plant.h"

namespace hedgerow {

/// Bites with fang and venom once for each of its heads; from a killing blow it flees, or else gives up a
/// head.
class AI_蛇草ai final : public MeleePlant, public ManyHeaded, public HitReceiver {
public:
    Clips 音效_逃跑;

    void start() override {
        头改变();
        MeleePlant::start();
    }

    void 头改变() override {
        const int heads = unit().状态_蛇草头;
        // A count outside 1 to 3 leaves the figure as it was.
        if (heads < 1 || heads > 3) return;
        show_head("1", heads >= 2);
        show_head("11", heads >= 3);
    }

    void 事件响应_伤害(const Hit&) override {
        Unit& self = unit();
        if (alive(self) || self.铲除) return;
        // The order matters: a head is paid only when there is nowhere to flee.
        if (escape() || shed_a_head()) self.生命值_当前值 = self.生命值_上限值;
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "SPELL_END") enter("stand");
        MeleePlant::响应_事件响应(event);
    }

    FIELDS(MeleePlant, 音效_逃跑)

private:
    void attack() override {
        discharge();
        Unit* prey = target();
        if (!prey) return;
        play_one(音效_攻击);
        // Both blows carry the full product: with 3 heads and a boosted damage of 20, each is
        // dealt at 60.
        const float damage = unit().boosted_damage() * static_cast<float>(unit().状态_蛇草头);
        hurt(object(), *prey, damage, plant_bite);
        strike(object(), *prey, damage, {元素, 毒液, 啃食近战});
    }

    void show_head(const std::string& slot_ending, bool shown) {
        for (const char* part : {"左眼", "右眼", "头部", "舌头", "身体"}) {
            figure().show(part + slot_ending, shown ? 0 : -1);
            figure().set_controller(part + slot_ending, shown ? "" : "null");
        }
    }

    bool escape() {
        Unit& self = unit();
        const Object* cell = cell_at(self.position() - Vec2{3 * self.判断_前进方向, 0});
        if (!cell) return false;

        Unit* base = nullptr;
        for (Unit* other : units_at(planting_point(*cell))) {
            // Nothing has been moved yet, so giving up here leaves it in place to shed a head
            // instead.
            if (other->判断_占据格子 && other->种植判断_普通) return false;
            if (other->底座_水承载) base = other;
        }
        leave_water_bases(self);
        if (base) board(self, *base);
        object().set_position({cell->position().x, self.y()});
        restart("spell");
        play_one(音效_逃跑);
        return true;
    }

    bool shed_a_head() {
        // The last head is never shed, as a count of 0 would also make its bite worth nothing.
        if (unit().状态_蛇草头 < 2) return false;
        --unit().状态_蛇草头;
        头改变();
        return true;
    }
};
REGISTER_COMPONENT(AI_蛇草ai);

}  // namespace hedgerow

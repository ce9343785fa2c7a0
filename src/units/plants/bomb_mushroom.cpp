/*
 * Enters its attack state on waking and deals its damage in two rounds from go_off. The wide round
 * uses the inherited target test over seven rows; the close one covers three rows, ignores sides
 * and spares units flagged 种族_蘑菇. A unit that passes both tests is struck twice.
 */
#include "battlefield/camera_shake.h"
#include "platform/scene/world.h"
#include "units/plants/explosive.h"
#include "units/plants/sleeping.h"

namespace hedgerow {

/// Blows up as soon as it is awake: over seven rows against enemies, then close by against all but mushrooms.
class AI_毁灭菇ai final : public Explosive<Sleeping<PassivePlant>> {
public:
    const Template* 物体_光芒 = nullptr;

    FIELDS(Explosive, 物体_光芒)

private:
    std::string_view waking_state() const override { return "attack"; }

    void 行动_生命值检测() override {
        // Killed in its sleep, it is removed at once, and the health check of Explosive does not
        // run.
        if (asleep() && !alive(unit())) return object().destroy();
        Explosive::行动_生命值检测();
    }

    bool 判断_目标判断_小范围(const Unit& data) const {
        return alive(data) && !data.种族_蘑菇 && detectable(data) && stands(data, above_ground) &&
               gap_in_x(unit(), data) <= 4 * unit().属性修正_尺寸;
    }

    void go_off() override {
        spawn(物体_光芒, {});
        blast_wide();
        blast_close();
    }

    void blast_wide() {
        // Its own row comes first. From row 2 this also asks for rows 0 and -1, so units_in_row
        // has to accept numbers outside the lawn.
        for (int rows_away : {0, 1, 2, 3, -1, -2, -3}) {
            blast_each(object(), units_in_row(unit().判断_行 + rows_away), unit().boosted_damage(),
                       [this](const Unit& other) { return 判断_目标判断(other); });
        }
    }

    void blast_close() {
        for (Unit* other : three_rows(unit().判断_行)) {
            if (!判断_目标判断_小范围(*other)) continue;
            strike(object(), *other, unit().boosted_damage(), blast, /*pierces_armour=*/true);
        }
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ZD") shake_camera(0.1f);
        Explosive::响应_事件响应(event);
    }
};
REGISTER_COMPONENT(AI_毁灭菇ai);

}  // namespace hedgerow

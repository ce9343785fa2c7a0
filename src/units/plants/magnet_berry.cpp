/*
 * Going off shakes the camera, spawns a field where the plant stands and hands it the matching
 * enemies of three rows. The list is filled once, at that moment, so an enemy that walks in later
 * is not added here.
 */
#include "battlefield/camera_shake.h"
#include "platform/scene/world.h"
#include "projectiles/magnet_field.h"
#include "units/plants/explosive.h"

namespace hedgerow {

/// Bursts into a field that seizes the metal-bearing enemies of three rows.
class AI_磁暴红莓ai final : public Explosive<InstantPlant> {
public:
    const Template* 物体_子弹 = nullptr;  ///< The field.

    FIELDS(Explosive, 物体_子弹)

private:
    static bool carries_metal(const Unit& other) {
        // Metal armour counts just while some of it is left; metal of the other two kinds counts
        // regardless.
        return other.特性_金属 || other.特性_金属绑定物 || (other.防具_当前值 > 0 && other.防具_特性_金属);
    }

    bool 判断_目标判断(const Unit& data) const override {
        return Explosive::判断_目标判断(data) && can_be_dragged(data) && carries_metal(data);
    }

    void go_off() override {
        shake_camera(0.2f);
        auto* field = spawn<TX_磁暴红莓电磁>(物体_子弹, unit().position());
        // Without a field there is nothing to hold the enemies, so nobody is seized.
        if (!field) return;
        for (Unit* other : three_rows(unit().判断_行)) {
            if (判断_目标判断(*other)) field->Obj.emplace_back(other);
        }
    }
};
REGISTER_COMPONENT(AI_磁暴红莓ai);

}  // namespace hedgerow

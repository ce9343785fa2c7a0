/*
 * Renews a timed status on allied knights and melee plants across all rows and sets its level by
 * how many patrons stand there. The target test looks for an ally whose status is about to lapse,
 * while the attack uses the range test, so one lapsing ally gets the whole group renewed.
 */
#include <algorithm>

#include "units/plants/aura_plant.h"

namespace hedgerow {

/// Emboldens the knights and melee plants of every row, the more for each patron; its death enrages the
/// knights.
class AI_公主向日葵ai final : public AuraPlant {
public:
    void 行动_生命值检测() override {
        AuraPlant::行动_生命值检测();
        // A unit removed through 铲除 enrages nobody; the rest of this method is for a death by lost
        // health.
        if (alive(unit()) || unit().铲除) return;
        for (Unit* ally : surroundings()) {
            if (判断_目标判断_骑士(*ally)) give_status(*ally, "骑士狂暴", 8);
        }
    }

    bool 判断_目标判断(const Unit& data) const override {
        return fights_for_it(data) && data.状态_公主向日葵状态时间 <= running_out;
    }
    bool 判断_目标判断_范围(const Unit& data) const { return fights_for_it(data) && !data.特性_非实体单位; }
    bool 判断_目标判断_骑士(const Unit& data) const { return 判断_目标判断_范围(data) && data.种族_骑士; }

private:
    static constexpr MarkedStatus favour{"公主向日葵状态", &Unit::状态_公主向日葵状态时间, 8};
    static constexpr float highest_level = 3;

    std::vector<Unit*> surroundings() const override { return all_rows(); }

    bool fights_for_it(const Unit& other) const {
        return ally_in_reach(other) && other.种植判断_普通 && (other.种族_骑士 || other.判断_近战);
    }

    void attack() override {
        discharge();
        const std::vector<Unit*> everyone = surroundings();
        // Counts by label across all rows, so several patrons arrive at the same level instead of
        // adding to each other's.
        const auto patrons = static_cast<float>(std::ranges::count(everyone, "公主向日葵", &Unit::标签));
        for (Unit* ally : everyone) {
            if (!判断_目标判断_范围(*ally)) continue;
            favour.give(*ally, 物体_BUFF);
            // Assigned, not added, so repeated attacks do not stack: two patrons give level 2,
            // five give 3.
            ally->状态_公主向日葵状态 = std::min(patrons, highest_level);
        }
    }
};
REGISTER_COMPONENT(AI_公主向日葵ai);

}  // namespace hedgerow

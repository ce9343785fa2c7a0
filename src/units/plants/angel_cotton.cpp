/*
 * Each attack walks the plant's own row once, gives every qualifying ally the cushion and heals
 * those below full health. The range test adds one condition to the target test, so a unit flagged
 * 特性_非实体单位 can pass as a target but receives nothing.
 */
#include <algorithm>

#include "platform/scene/world.h"
#include "units/plants/aura_plant.h"

namespace hedgerow {

/// Heals the allies beside it in its row and cushions them against physical blows.
class AI_天使棉ai final : public AuraPlant {
public:
    const Template* 物体_治疗 = nullptr;
    Clips 音效_治疗;

    bool 判断_目标判断(const Unit& data) const override {
        return ally_in_reach(data) && same_row(unit(), data);
    }
    bool 判断_目标判断_范围(const Unit& data) const { return 判断_目标判断(data) && !data.特性_非实体单位; }

    FIELDS(AuraPlant, 物体_治疗, 音效_治疗)

private:
    static constexpr MarkedStatus cushion{"天使棉BUFF", &Unit::状态_天使棉BUFF, 8};
    static constexpr float healing = 300;

    int draw_offset() const override { return 10; }

    void attack() override {
        discharge();
        for (Unit* ally : surroundings()) {
            if (!判断_目标判断_范围(*ally)) continue;
            cushion.give(*ally, 物体_BUFF);
            // Allies at full health get the cushion without the healing effect or its sound.
            if (ally->生命值_当前值 < ally->生命值_上限值) heal(*ally);
        }
    }

    void heal(Unit& ally) const {
        // Capped at the maximum: 250 of 400 becomes 400, not 550.
        ally.生命值_当前值 = std::min(ally.生命值_当前值 + healing, ally.生命值_上限值);
        spawn(物体_治疗, ally.position());
        play_one(音效_治疗);
    }
};
REGISTER_COMPONENT(AI_天使棉ai);

}  // namespace hedgerow

#include "units/plants/plant.h"

namespace hedgerow {

/// Perches on a sleeper, wakes whoever is in reach on each beat of its idle animation, and goes with its end.
class AI_咖啡豆ai final : public PassivePlant {
public:
    Clips 音效_攻击;

    FIELDS(PassivePlant, 音效_攻击)

private:
    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_ally(self, data) && data.状态机_状态 == "sj" && within_reach(self, data) &&
               same_row(self, data);
    }

    void attack() override {
        play_one(音效_攻击);
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (!判断_目标判断(*other)) continue;
            other->状态机_状态 = "xl";
            other->特性_使用咖啡豆 = true;
        }
    }

    int draw_offset() const override { return 10; }
};
REGISTER_COMPONENT(AI_咖啡豆ai);

}  // namespace hedgerow

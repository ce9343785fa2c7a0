#include "units/plants/cosmic_energy.h"

namespace hedgerow {

/// Sits on another cosmic plant, and charges those around it on each beat of its idle animation.
class AI_宇宙豆ai final : public PassivePlant {
public:
    Clips 音效_攻击;

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        return open_ally(self, data) && has_room_for_energy(data) && within_reach(self, data) &&
               same_row(self, data);
    }

    FIELDS(PassivePlant, 音效_攻击)

private:
    int draw_offset() const override { return 10; }

    void attack() override {
        play_one(音效_攻击);
        for (Unit* other : units_in_row(unit().判断_行)) {
            if (判断_目标判断(*other)) add_energy(*other, 3);
        }
    }
};
REGISTER_COMPONENT(AI_宇宙豆ai);

}  // namespace hedgerow

#include <algorithm>

#include "units/plants/count_badge.h"
#include "units/plants/melee_plant.h"

namespace hedgerow {

/// Turns on the nearest enemy on either side, and bites the harder for each packmate that it counts.
class RaptorRadish : public MeleePlant {
public:
    Handle<Text> 状态数字;
    Handle<SortingGroup> 状态标识;

    bool 判断_目标判断(const Unit& data) const override { return nearest_prey(unit(), data); }

    virtual bool 判断_目标判断_迅猛萝(const Unit& data) const {
        return open_ally(unit(), data) && &data != &unit() && data.种族_迅猛萝;
    }

    void 行动_目标集判断() override {
        if (unit().判断_行 == 0) return;
        take_each_target();
        const auto pack = std::ranges::count_if(
            pack_ground(), [this](const Unit* other) { return 判断_目标判断_迅猛萝(*other); });
        unit().*level_ = static_cast<float>(pack);
        show_count(*状态数字, unit(), pack);
    }

    void 行动_状态机() override {
        // It turns with its target, not back to the front every frame.
        const float facing = unit().判断_当前方向;
        MeleePlant::行动_状态机();
        unit().判断_当前方向 = facing;
    }

    void 行动_动画更新() override {
        if (!target()) {
            face_forward();
        } else if (target()->x() != unit().x()) {
            unit().判断_当前方向 = target()->x() > unit().x() ? 1 : -1;
        }
        MeleePlant::行动_动画更新();
    }

    void 行动_层更新() override {
        MeleePlant::行动_层更新();
        状态标识->order = draw_order(unit().y());
    }

    FIELDS(MeleePlant, 状态数字, 状态标识)

protected:
    explicit RaptorRadish(float Unit::*level) : level_(level) {}

    /// Those among whom it looks for its pack.
    virtual std::vector<Unit*> pack_ground() const = 0;

private:
    float Unit::*level_;
};

/// A young raptor radish, whose pack is those right around it.
class AI_迅猛萝幼苗ai final : public RaptorRadish {
public:
    AI_迅猛萝幼苗ai() : RaptorRadish(&Unit::状态_迅猛萝幼苗BUFF) {}

    bool 判断_目标判断_迅猛萝(const Unit& data) const override {
        return RaptorRadish::判断_目标判断_迅猛萝(data) && gap_in_x(unit(), data) <= 4 &&
               within_one_row(unit(), data);
    }

private:
    std::vector<Unit*> pack_ground() const override { return three_rows(unit().判断_行); }
};
REGISTER_COMPONENT(AI_迅猛萝幼苗ai);

/// A grown raptor radish, whose pack is the whole lawn's.
class AI_迅猛萝猎手ai final : public RaptorRadish {
public:
    AI_迅猛萝猎手ai() : RaptorRadish(&Unit::状态_迅猛萝猎手BUFF) {}

private:
    std::vector<Unit*> pack_ground() const override { return all_rows(); }
};
REGISTER_COMPONENT(AI_迅猛萝猎手ai);

}  // namespace hedgerow

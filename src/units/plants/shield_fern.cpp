#include "units/plants/plant.h"

namespace hedgerow {

/// A wall whose strength is a shield that wears away; unlike the others it never flinches.
class AI_大盾蕨ai final : public PassivePlant, public HitReceiver {
public:
    Clips 音效_铁桶;

    void 行动_生命值检测() override {
        wear_armour("盾牌");
        PassivePlant::行动_生命值检测();
    }

    void 事件响应_伤害(const Hit& hit) override { clang_on_armour(hit, 音效_铁桶); }

    FIELDS(PassivePlant, 音效_铁桶)
};
REGISTER_COMPONENT(AI_大盾蕨ai);

}  // namespace hedgerow

#include "units/plants/sleeping.h"

namespace hedgerow {

/// Gives itself up to the first who bites it awake, and wins the biter over to its side.
class AI_魅惑菇ai final : public Sleeping<PassivePlant>, public HitReceiver {
public:
    bool 魅惑 = false;  ///< It has charmed someone.
    Clips 音效_攻击;
    Clips 音效_魅惑;

    void 事件响应_伤害(const Hit& hit) override {
        if (!in_state("stand") || 魅惑 || hit.ammunition != 啃食近战) return;
        Unit* biter = hit.attacker.get<Unit>();
        if (biter && !biter->特性_免疫食物中毒) charm(*biter);
    }

    FIELDS(Sleeping, 魅惑, 音效_攻击, 音效_魅惑)

private:
    void charm(Unit& biter) {
        play_one(音效_攻击);
        play_one(音效_魅惑);
        give_status(biter, "魅惑", 1);
        魅惑 = true;
        biter.判断_阵营 = unit().判断_阵营;
        biter.判断_前进方向 = unit().判断_前进方向;
        object().destroy();
    }
};
REGISTER_COMPONENT(AI_魅惑菇ai);

}  // namespace hedgerow

#include "battlefield/level_ui.h"
#include "units/plants/bait.h"
#include "units/plants/damage_looks.h"
#include "units/plants/sun_producer.h"

namespace hedgerow {

/// Pays sun for its cell when planted, and makes whoever finishes it far stronger for good.
class AI_宅宅萝卜ai final : public LastBiteBait {
public:
    const Template* 物体_子弹 = nullptr;  ///< The sun.

    void start() override {
        LastBiteBait::start();
        if (unit().无尽创建) return;
        if (level_ui().沙盒模式) {
            unit().特性_不能被铲掉 = false;
        } else if (!game_manager().游戏规则_植物不生产阳光) {
            make_sun(物体_子弹, unit(), {0, 1.2f}, /*value=*/100, /*scale=*/1.75f);
        }
    }

    void 行动_生命值检测() override {
        Unit& self = unit();
        if (self.生命值_临界状态 == intact && self.生命值_当前值 < self.生命值_上限值) {
            change_look(self, cracked, {"身体", "右眼", "左眼", "嘴"});
        }
        LastBiteBait::行动_生命值检测();
    }

    FIELDS(LastBiteBait, 物体_子弹)

private:
    void eaten_by(Unit& eater) override { eater.状态_吃了宅宅萝卜 = 1; }
};
REGISTER_COMPONENT(AI_宅宅萝卜ai);

}  // namespace hedgerow

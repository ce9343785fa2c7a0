#include "units/plants/shooter.h"

namespace hedgerow {

/// By chance, one of its bolts in four is a big one.
class AI_魔法玫瑰ai final : public Shooter {
public:
    const Template* 物体_大子弹 = nullptr;

    FIELDS(Shooter, 物体_大子弹)

private:
    void attack() override {
        discharge();
        play_one(音效_攻击);
        const bool big = dice().whole(0, 4) == 1;
        launch(big ? 物体_大子弹 : 物体_子弹, unit(), big ? big_shot() : next_shot());
    }

    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .height = 0.9f, .carries_row = false};
    }

    Launch big_shot() const {
        Launch shot = next_shot();
        shot.damage *= 3;
        shot.speed = 15;
        return shot;
    }
};
REGISTER_COMPONENT(AI_魔法玫瑰ai);

}  // namespace hedgerow

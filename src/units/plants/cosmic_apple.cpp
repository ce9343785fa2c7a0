/*
 * Chooses between the ordinary shot and the big one when an attack begins, by whether the unit
 * holds energy at that moment. The charge itself is spent later, when the ATTACK_SPELL event
 * arrives, so an attack cut short before that event costs nothing. The rest of the shooting is
 * left to Shooter.
 */
#include "platform/scene/template.h"
#include "units/plants/cosmic_energy.h"
#include "units/plants/shooter.h"

namespace hedgerow {

/// A shooter that turns each charge of energy into a big shot through a whole crowd.
class AI_宇宙苹果ai final : public Shooter {
public:
    const Template* 物体_子弹2 = nullptr;  ///< The big shot.

    void 行动_生命值检测() override {
        light_lamps(unit(), {"指示灯1", "指示灯2", "指示灯"});
        Shooter::行动_生命值检测();
    }

    void 行动_状态机() override {
        Shooter::行动_状态机();
        if (in_state("attack_spell") && unit().特征_无法攻击) restart("stand");
    }

    void 状态改变_攻击() override {
        const std::string_view next = has_energy(unit()) ? "attack_spell" : "attack";
        if (target() && charged() && !in_state(next)) restart(next);
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_SPELL") fire_big_shot();
        if (event == "ATTACK_SPELL_END") enter("stand");
        Shooter::响应_事件响应(event);
    }

    FIELDS(Shooter, 物体_子弹2)

private:
    /// Each shot's template says how far above the muzzle it flies.
    static float height_of(const Template* shot) {
        const ShotRecord* record = shot ? shot->get<ShotRecord>() : nullptr;
        // A missing template or record leaves 1.2; a recorded height of 0.5 gives 1.7.
        return (record ? record->判断_高度 : 0) + 1.2f;
    }

    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 15, .height = height_of(物体_子弹)};
    }

    void fire_big_shot() {
        Unit& self = unit();
        spend_energy(self);
        // The interval is set to half its limit, wherever it stood: a limit of 3 gives 1.5.
        self.攻击_间隔 = 0.5f * self.攻击_间隔上限;
        play_one(音效_攻击);
        launch(
            物体_子弹2, self,
            {.damage = self.boosted_damage() * 5, .speed = 18, .height = height_of(物体_子弹2), .hits = 8});
    }

    std::optional<float> animation_speed() const override {
        return in_state("attack_spell") ? attack_pace() * wobble() : Shooter::animation_speed();
    }
};
REGISTER_COMPONENT(AI_宇宙苹果ai);

}  // namespace hedgerow

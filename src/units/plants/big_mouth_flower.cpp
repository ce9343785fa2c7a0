#include <array>

#include "units/plants/melee_plant.h"

namespace hedgerow {

/// Swallows an enemy whole and then chews for long; what is too big or already headless, it only bites.
class AI_大嘴花ai final : public MeleePlant {
public:
    Clips 音效_咀嚼;
    Clips 音效_吞噬;

    bool 判断_目标判断(const Unit& data) const override {
        return !data.object().doomed() && MeleePlant::判断_目标判断(data);
    }

    void 行动_目标集判断() override {
        if (charged()) take_each_target();
    }

    void 行动_状态机() override {
        // A silence can cut an attack short between the swallow and the chewing.
        if (in_state("stand") && !charged()) enter("jj");
        MeleePlant::行动_状态机();
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_TS" && !charged()) enter("jj");
        if (event == "JJ_END") enter("stand");
        if (event == "ATTACK_SOUND") play_one(音效_攻击);
        if (event == "JJ_SOUND") play_one(音效_咀嚼);
        if (event == "TS_SOUND") play_one(音效_吞噬);
        MeleePlant::响应_事件响应(event);
    }

    FIELDS(MeleePlant, 音效_咀嚼, 音效_吞噬)

private:
    /// By the size of what it has swallowed.
    static constexpr std::array<float, 3> chewing_seconds{8, 16, 32};

    static bool fits_its_mouth(const Unit& prey) {
        return prey.判断_体型 >= 0 && prey.判断_体型 < std::ssize(chewing_seconds);
    }

    void attack() override {
        Unit* prey = target();
        if (!prey || prey->object().doomed()) return;
        if (prey->above_critical() && fits_its_mouth(*prey)) {
            unit().攻击_间隔 = unit().攻击_间隔上限 - chewing_seconds[prey->判断_体型];
            prey->object().destroy();
        } else {
            strike(object(), *prey, unit().boosted_damage(), plant_bite);
        }
    }

    void charge() override {
        if (!in_state("jj")) return;
        if (charged()) enter("jj_end");
        MeleePlant::charge();
    }

    std::optional<float> animation_speed() const override {
        return (in_state("stand") ? move_pace() : attack_pace()) * wobble();
    }
};
REGISTER_COMPONENT(AI_大嘴花ai);

}  // namespace hedgerow

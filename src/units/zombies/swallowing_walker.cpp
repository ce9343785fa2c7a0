/*
 * Bites like other zombies, but enters "ts" instead when the held target is small and weak enough.
 * The event "TS" destroys the prey and heals the walker, and "TS_END" puts it back to standing.
 * Health drives a stage number that picks the face while the head is on, then marks the headless
 * bleeding and death. Losing the head also ends the swallowing, because can_swallow() asks
 * has_head().
 */
#include <algorithm>

#include "platform/scene/world.h"
#include "units/zombies/zombie.h"

namespace hedgerow {

/// A heavy walker that swallows small, weakened targets whole and heals by it.
class AI_胖墩僵尸ai final : public Zombie {
public:
    const Template* 掉落物_头部 = nullptr;
    const Template* 特效_治疗 = nullptr;
    Clips 音效_治疗;
    Clips 音效_断肢;

    void 行动_生命值检测() override {
        Unit& self = unit();
        // The face is worked out afresh each time, so healing can bring back a better look, but a
        // lost head stays lost.
        if (has_head()) self.above_critical() ? show_face() : lose_head();
        if (self.生命值_临界状态 == headless) self.生命值_当前值 -= bleeding * game_time_step();
        if (alive(self)) return;
        self.生命值_临界状态 = dead;
        enter("death");
    }

    void 响应_事件响应(std::string_view event) override {
        // The prey is tested again when the event comes, since it may have gone or been healed
        // after "ts" began. can_swallow() also makes sure that there is a target to dereference.
        if (event == "TS" && can_swallow() && !target()->object().doomed()) swallow(*target());
        if (event == "TS_END") restart("stand");
        Zombie::响应_事件响应(event);
    }

    FIELDS(Zombie, 掉落物_头部, 特效_治疗, 音效_治疗, 音效_断肢)

private:
    /// The stages below these are the three looks of its face.
    enum Stage { headless = 3, dead };
    static constexpr float bleeding = 60;
    /// The most health above critical that goes down in one piece.
    static constexpr float mouthful = 500;
    static constexpr float healing = 600;

    bool has_head() const override { return unit().生命值_临界状态 < headless; }

    void show_face() {
        unit().生命值_临界状态 = health_band();
        figure().show("头部", unit().生命值_临界状态);
    }

    void lose_head() {
        unit().生命值_临界状态 = headless;
        tear_off({"头部", "嘴"});
        play_one(音效_断肢);
        drop_fresh(掉落物_头部, 2.2f);
    }

    void keep_attacking() override { can_swallow() ? enter("ts") : bite(); }

    std::optional<float> animation_speed() const override {
        return in_state("ts") ? attack_pace() * wobble() : Zombie::animation_speed();
    }

    bool can_swallow() const {
        const Unit* prey = target();
        // With a critical value of 100, prey at 600 health goes down whole and prey at 601 is
        // bitten.
        return prey && has_head() && prey->判断_体型 <= 1 &&
               prey->生命值_当前值 <= prey->生命值_临界值 + mouthful;
    }

    void swallow(Unit& prey) {
        Unit& self = unit();
        if (prey.标签 == "宅宅萝卜") {
            // Growth happens once and must precede the refill: a limit of 1000 becomes 1500, and
            // health then fills to 1500.
            if (self.状态_吃了宅宅萝卜 <= 0) grow();
            self.生命值_当前值 = self.生命值_上限值;
        } else {
            // At 700 of 1000 health, the result is 1000 and not 1300.
            self.生命值_当前值 = std::min(self.生命值_当前值 + healing, self.生命值_上限值);
        }
        prey.object().destroy();
        play_one(音效_吞噬);
        play_one(音效_治疗);
        spawn(特效_治疗, self.position() + Vec2{0, self.判断_高度});
    }

    void grow() {
        Unit& self = unit();
        self.状态_吃了宅宅萝卜 = 1;
        self.生命值_上限值 *= 1.5f;
        self.属性修正_尺寸 *= 1.25f;
    }
};
REGISTER_COMPONENT(AI_胖墩僵尸ai);

}  // namespace hedgerow

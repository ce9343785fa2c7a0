/*
 * The leader enters in "run", and a spell follows when it meets a target, or when it is ready to
 * cast and a place is vacant. The cast fills vacant places through 召唤, which ties both sides
 * together: the leader keeps a handle, and the dancer gets its master and offset. Places of
 * dancers that are badly hurt or have changed sides are emptied every frame, so they neither hold
 * up the walk nor block a replacement.
 */
#include <algorithm>
#include <array>

#include "battlefield/cards_and_grid.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "units/zombies/caster.h"
#include "units/zombies/dancer.h"

namespace hedgerow {

/// Runs in backwards, calls up a dancer on each side, and from then on walks only while they all do.
class AI_迪斯科僵尸ai final : public Dancing<Caster> {
public:
    const Template* 物体_舞者僵尸 = nullptr;
    /// In front, behind, in the row below and in the row above.
    Handle<Unit> 舞者僵尸1, 舞者僵尸2, 舞者僵尸3, 舞者僵尸4;
    const Template* 掉落物_头发 = nullptr;
    const Template* 掉落物_眼镜 = nullptr;
    Clips 音效_召唤;

    AI_迪斯科僵尸ai() : Dancing({.arm_height = 0.7f, .head_height = 2.2f, .bleeding = 60}) {}

    void start() override {
        if (!unit().特征_无法移动) face_forward();
        Dancing::start();
    }

    void 行动_状态机() override {
        choose_state();
        charge();
        // Vacancies are counted before the release below, so a place emptied in this frame calls
        // for a spell in the next one at the earliest.
        if (ready_to_cast() && unit().判断_行 != 0 && short_of_dancers()) enter("spell");
        release_lost_dancers();
        act_out_state();
    }

    void 行动_动画更新() override {
        Dancing::行动_动画更新();
        // Mirrors the figure so that it looks away from where it runs. This relies on the update
        // above having set the scale anew; otherwise the sign would alternate from frame to frame.
        if (in_state("run")) object().set_scale({-object().scale().x, object().scale().y});
    }

    /// Makes a dancer and gives it the place `序号`, from 1 to 4.
    void 召唤(Vec2 位置, int 序号) {
        Unit* dancer = spawn<Unit>(物体_舞者僵尸, 位置);
        if (!dancer) return;
        if (auto* follower = dancer->object().get<AI_舞者僵尸ai>()) {
            follower->主人 = &unit();
            // The offset leads from the dancer to the leader: a dancer 2.5 to the left gets (2.5,
            // 0).
            follower->位置偏差 = unit().position() - 位置;
        }
        dancer->判断_前进方向 = unit().判断_前进方向;
        dancer->判断_阵营 = unit().判断_阵营;
        // With any other number the dancer still appears and follows, but the leader does not keep
        // track of it.
        if (序号 >= 1 && 序号 <= 4) *places()[序号 - 1] = dancer;
    }

    FIELDS(Dancing, 物体_舞者僵尸, 舞者僵尸1, 舞者僵尸2, 舞者僵尸3, 舞者僵尸4, 掉落物_头发, 掉落物_眼镜,
           音效_召唤)

private:
    /// A run that meets a target ends in a spell, charged or not.
    static constexpr Manner running{"stand", "run", "spell"};
    static constexpr float run_gait = 2.5f;
    static constexpr float spacing = 2.5f;

    std::string_view first_state() const override { return unit().特征_无法移动 ? "stand" : "run"; }
    const Manner& manner() const override { return in_state("run") ? running : plain; }

    std::array<Handle<Unit>*, 4> places() { return {&舞者僵尸1, &舞者僵尸2, &舞者僵尸3, &舞者僵尸4}; }
    // The edge rows have no neighbour on one side. Without the row limits, a leader there would
    // count as short of dancers for good and cast again and again.
    bool vacancy_below() const { return !舞者僵尸3 && unit().判断_行 < game_manager().最大行数; }
    bool vacancy_above() const { return !舞者僵尸4 && unit().判断_行 > 1; }
    bool short_of_dancers() const { return !舞者僵尸1 || !舞者僵尸2 || vacancy_below() || vacancy_above(); }

    void release_lost_dancers() {
        for (Handle<Unit>* place : places()) {
            const Unit* dancer = *place;
            if (dancer && (!dancer->above_critical() || hostile(unit(), *dancer))) *place = nullptr;
        }
    }

    void step_forward() override {
        if (in_state("run")) return advance(run_gait * 移动速率);
        const auto in_step = [](const Handle<Unit>* place) {
            // An empty place counts as in step, so a leader with no dancers walks on alone, while
            // a single dancer in another state stops it.
            return !*place || (*place)->状态机_状态 == "walk";
        };
        if (std::ranges::all_of(places(), in_step)) advance(移动速率);
    }

    void cast() override {
        play_one(音效_召唤);
        const Vec2 here = unit().position();
        const Vec2 ahead{spacing * unit().判断_当前方向, 0};
        if (!舞者僵尸1) 召唤(here + ahead, 1);
        if (!舞者僵尸2) 召唤(here - ahead, 2);
        if (vacancy_below()) summon_on_land(here - Vec2{0, 2}, 3);
        if (vacancy_above()) summon_on_land(here + Vec2{0, 3}, 4);
    }

    void summon_on_land(Vec2 around, int place) {
        // The search box is 2 wide and 1 high. The first cell in it that is not for planting in
        // water sets the height: a cell at y = 3 puts the dancer at 2.2, with x unchanged. If
        // there is none, the place stays empty.
        const Vec2 half{1, 0.5f};
        for (const Object* found : physics().in_box({around - half, around + half})) {
            const auto* cell = found->get<Data_地图格子>();
            if (cell && !cell->格子类型_水中可放置)
                return 召唤({around.x, found->position().y - 0.8f}, place);
        }
    }

    void lose_head() override {
        Dancing::lose_head();
        tear_off({"眼镜", "头发"});
        drop_fresh(掉落物_眼镜, 2.4f);
        drop_fresh(掉落物_头发, 2.5f);
    }
};
REGISTER_COMPONENT(AI_迪斯科僵尸ai);

}  // namespace hedgerow

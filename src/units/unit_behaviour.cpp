/*
 * Runs a unit's frame as four overridable steps: health, state, animation and draw order. A state
 * is only a name on the unit record, so entering one plays nothing by itself; the animation step
 * compares it with the last one played and fades in the new clip. Target scans run apart from the
 * frame, on a repeating call.
 */
#include "units/unit_behaviour.h"

#include <algorithm>

namespace hedgerow {
namespace {

constexpr float worn = 0.66f;
constexpr float badly_worn = 0.33f;

}  // namespace

void UnitBehaviour::start() {
    schedule_scan();
    // The state has to be set before the update below, whose animation step starts the clip for
    // it.
    enter(first_state());
    figure().on_event([this](std::string_view event) { 响应_事件响应(event); });
    update();
}

void UnitBehaviour::schedule_scan() {
    Mannger_游戏管理器& manager = game_manager();
    call_every(manager.检测_时间点, manager.检测_时间间隔, [this] { 行动_目标集判断(); });
    manager.stagger_next_scan();
}

void UnitBehaviour::update() {
    行动_生命值检测();
    行动_状态机();
    行动_动画更新();
    行动_层更新();
}

void UnitBehaviour::行动_生命值检测() {
    if (!alive(unit())) object().destroy();
}

void UnitBehaviour::行动_动画更新() {
    const Unit& self = unit();
    object().set_scale({self.属性修正_尺寸 * self.判断_当前方向, self.属性修正_尺寸});
    figure().object().set_local_position({0, self.判断_高度});
    if (state() != 状态机_当前动画) {
        状态机_当前动画 = state();
        figure().fade_in(state() + "0");
    }
    if (const std::optional<float> speed = animation_speed()) figure().set_time_scale(*speed);
}

void UnitBehaviour::行动_层更新() {
    figure().set_draw_order(draw_order(unit().y(), draw_offset()));
}

void UnitBehaviour::响应_事件响应(std::string_view event) {
    if (event == "DEATH") object().destroy();
}

void UnitBehaviour::restart(std::string_view next) {
    // With the last clip forgotten, the next animation step sees a difference even if the state's
    // name stays the same.
    状态机_当前动画.clear();
    enter(next);
}

void UnitBehaviour::charge() {
    if (!charged()) unit().攻击_间隔 += frame_time * attack_pace();
}

void UnitBehaviour::drop_lost_target() {
    if (target() && !keeps_target(*target())) unit().判断_当前目标 = nullptr;
}

void UnitBehaviour::take_first_target() {
    for (const Handle<Unit>& candidate : row_registry(unit().判断_行)) {
        if (candidate && 判断_目标判断(*candidate)) {
            unit().判断_当前目标 = candidate;
            return;
        }
    }
}

void UnitBehaviour::take_each_target() {
    for (const Handle<Unit>& candidate : row_registry(unit().判断_行)) {
        if (candidate && 判断_目标判断(*candidate)) unit().判断_当前目标 = candidate;
    }
}

void UnitBehaviour::take_first_target(const std::vector<Unit*>& candidates) {
    const auto first =
        std::ranges::find_if(candidates, [this](Unit* other) { return 判断_目标判断(*other); });
    if (first != candidates.end()) unit().判断_当前目标 = *first;
}

void UnitBehaviour::take_each_target(const std::vector<Unit*>& candidates) {
    for (Unit* candidate : candidates) {
        if (判断_目标判断(*candidate)) unit().判断_当前目标 = candidate;
    }
}

int UnitBehaviour::health_band() const {
    const Unit& self = unit();
    // With a maximum of 300 and a critical value of 100 the span is 200: band 0 lies above 232,
    // band 1 above 166, and band 2 is the rest.
    const float span = self.生命值_上限值 - self.生命值_临界值;
    if (self.生命值_当前值 > self.生命值_临界值 + worn * span) return 0;
    return self.生命值_当前值 > self.生命值_临界值 + badly_worn * span ? 1 : 2;
}

bool UnitBehaviour::wear_armour(std::initializer_list<std::string_view> slots) {
    Unit& self = unit();
    const auto passes = [&](int stage, float share, int display) {
        if (self.防具_临界状态 != stage || self.防具_当前值 > share * self.防具_上限值) return false;
        for (std::string_view slot : slots) figure().show(slot, display);
        self.防具_临界状态 = stage + 1;
        return true;
    };
    // The stages are tried in turn, so one heavy hit can run through them all: at stage 0 with
    // nothing left, the slots end up hidden and the result is true. The stage is then 3, which no
    // test matches, so later calls return false.
    passes(0, worn, 1);
    passes(1, badly_worn, 2);
    return passes(2, 0, -1);
}

void UnitBehaviour::pin_display(std::string_view slot, int index) {
    figure().show(slot, index);
    figure().set_controller(slot, "null");
}

void UnitBehaviour::clang_on_armour(const Hit& hit, const Clips& clangs) const {
    if (hit.clangs() && unit().防具_当前值 > 0) play_one(clangs);
}

}  // namespace hedgerow

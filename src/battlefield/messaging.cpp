/*
 * Delivers hits, statuses and sounds by direct calls, so a receiver has reacted before the sender
 * goes on. The free functions are combinations that end in the static senders of 输出. A body hit
 * goes to every HitReceiver among the target's components, whereas armour hits and statuses go to
 * its Unit alone. Each play of a sound is a tagged object that removes itself when the clip ends,
 * and counting those objects is what limits the plays.
 */
#include "battlefield/messaging.h"

#include <algorithm>

#include "battlefield/plant_hooks.h"
#include "platform/core/dice.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"

namespace hedgerow {
namespace {

constexpr std::string_view sound_tag = "音效";
constexpr int most_plays_of_a_clip = 8;

/// Stands for one play of a clip for as long as it sounds.
class AudioSource final : public Component {
public:
    // Must be set before play, which dereferences it.
    const Clip* clip = nullptr;
    float volume = 1;

    void play() {
        speaker().play(*clip, volume);
        // Destroying the object also frees its place among the plays counted in 输出_音效.
        call_after(clip->seconds, [this] { object().destroy(); });
    }

    FIELDS(Component, clip, volume)
};
REGISTER_COMPONENT(AudioSource);

void report_no_receiver(const Object& target, std::string_view message) {
    log_error("'{}' has no receiver for '{}'", target.name(), message);
}

}  // namespace

void 输出::输出_伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, 伤害_攻击类型 伤害攻击类型,
                     伤害_属性类型 伤害属性类型, 伤害_弹药类型 伤害弹药类型, bool 穿透防具) {
    // All receivers share this one constant hit, so each sees the full amount whatever an earlier
    // one absorbed.
    const Hit hit{{伤害攻击类型, 伤害属性类型, 伤害弹药类型}, 伤害值, 穿透防具, 攻击者};
    bool received = false;
    for (const auto& component : 被攻击者.components()) {
        // HitReceiver is not itself a Component, so the cast finds the components that implement
        // both.
        if (auto* receiver = dynamic_cast<HitReceiver*>(component.get())) {
            receiver->事件响应_伤害(hit);
            received = true;
        }
    }
    if (!received) report_no_receiver(被攻击者, "事件响应_伤害");
}

void 输出::输出_防具伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, 伤害_攻击类型 伤害攻击类型,
                         伤害_属性类型 伤害属性类型, 伤害_弹药类型 伤害弹药类型) {
    Unit* unit = 被攻击者.get<Unit>();
    if (!unit) return report_no_receiver(被攻击者, "事件响应_防具伤害");
    unit->事件响应_防具伤害({{伤害攻击类型, 伤害属性类型, 伤害弹药类型}, 伤害值, false, 攻击者});
}

void 输出::输出_状态(Object& 目标, std::string_view 状态, float 时间) {
    Unit* unit = 目标.get<Unit>();
    if (!unit) return report_no_receiver(目标, "事件响应_状态");
    unit->事件响应_状态(状态, 时间);
}

void 输出::输出_音效(const Clip* 声音) {
    if (!声音) return;
    // Relies on each object tagged as a sound carrying an AudioSource; the result of get is not
    // checked.
    const auto plays_it = [声音](const Object* sound) { return sound->get<AudioSource>()->clip == 声音; };
    // With eight plays of this clip running, a ninth is dropped, not queued. Other clips do not
    // count towards it.
    if (std::ranges::count_if(world().tagged(sound_tag), plays_it) >= most_plays_of_a_clip) return;

    AudioSource& source = *world().create<AudioSource>(声音->name, std::string(sound_tag)).get<AudioSource>();
    source.clip = 声音;
    // Read anew for each play. Without a stored value it is 1, and a stored 1.7 would play at 1.
    source.volume = std::clamp(settings().get_float(volume_key, 1), 0.0f, 1.0f);
    source.play();
}

void hurt(Object& attacker, Unit& victim, float amount, HitKind kind, bool pierces_armour) {
    输出::输出_伤害(attacker, victim.object(), amount, kind.attack, kind.element, kind.ammunition,
                    pierces_armour);
}

void hurt_armour(Object& attacker, Unit& victim, float amount, HitKind kind) {
    输出::输出_防具伤害(attacker, victim.object(), amount, kind.attack, kind.element, kind.ammunition);
}

void hurt_armour_first(Object& attacker, Unit& victim, float amount, HitKind kind) {
    hurt_armour(attacker, victim, amount, kind);
    // The armour has already been charged, so the body hit passes through it: an amount of 20
    // sends 20 to each.
    hurt(attacker, victim, amount, kind, /*pierces_armour=*/true);
}

void strike_past_part_armour(Object& attacker, Unit& victim, float amount, HitKind kind) {
    // Asked once, before the armour is hit, so both steps act on the same answer even if that hit
    // changes the armour.
    const bool partly = victim.partly_armoured();
    if (partly) hurt_armour(attacker, victim, amount, kind);
    strike(attacker, victim, amount, kind, /*pierces_armour=*/partly);
}

void give_status(Unit& unit, std::string_view status, float seconds) {
    输出::输出_状态(unit.object(), status, seconds);
}

void flash(Unit& unit) {
    give_status(unit, "受伤", 0.1f);
}

void strike(Object& attacker, Unit& victim, float amount, HitKind kind, bool pierces_armour) {
    hurt(attacker, victim, amount, kind, pierces_armour);
    flash(victim);
}

Object* hang_marker(const Template* marker, Unit& unit, float height) {
    Object* copy = spawn(marker, unit.position());
    // A marker without a UnitFollower is still spawned and returned, but is not attached to the
    // unit. A failed spawn returns null.
    if (UnitFollower* follower = copy ? copy->get<UnitFollower>() : nullptr) follower->follow(unit, height);
    return copy;
}

void play_one(const Clips& clips) {
    输出::输出_音效(dice().pick(clips));
}

}  // namespace hedgerow

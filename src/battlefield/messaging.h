#pragma once

#include <string_view>

#include "battlefield/unit_record.h"
#include "platform/audio/clip.h"

namespace hedgerow {

/// The stored volume of all sounds, from 0 to 1.
inline constexpr std::string_view volume_key = "音效量";

/// Delivers hits, statuses and sounds at once. A target without a receiver is a logged error.
struct 输出 {
    static void 输出_伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, 伤害_攻击类型 伤害攻击类型,
                          伤害_属性类型 伤害属性类型, 伤害_弹药类型 伤害弹药类型, bool 穿透防具);
    static void 输出_防具伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, 伤害_攻击类型 伤害攻击类型,
                              伤害_属性类型 伤害属性类型, 伤害_弹药类型 伤害弹药类型);
    static void 输出_状态(Object& 目标, std::string_view 状态, float 时间);
    /// At most eight plays of one clip sound at a time.
    static void 输出_音效(const Clip* 声音);
};

// The same messages in the shapes that the kinds send them in.

void hurt(Object& attacker, Unit& victim, float amount, HitKind kind, bool pierces_armour = false);
void hurt_armour(Object& attacker, Unit& victim, float amount, HitKind kind);
/// The armour takes the whole amount, and so does the body.
void hurt_armour_first(Object& attacker, Unit& victim, float amount, HitKind kind);
void give_status(Unit& unit, std::string_view status, float seconds);
/// The white flash of being hit.
void flash(Unit& unit);
/// Hurts, then flashes.
void strike(Object& attacker, Unit& victim, float amount, HitKind kind, bool pierces_armour = false);
/// Strikes; armour that covers only the front or a part takes the amount too, and lets it through.
void strike_past_part_armour(Object& attacker, Unit& victim, float amount, HitKind kind);
/// Hangs a copy of a status marker `height` above the unit.
Object* hang_marker(const Template* marker, Unit& unit, float height);
/// One of the clips at random; nothing when there are none.
void play_one(const Clips& clips);

}  // namespace hedgerow

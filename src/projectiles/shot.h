#pragma once

#include <optional>
#include <string_view>

#include "battlefield/messaging.h"
#include "battlefield/targeting.h"
#include "projectiles/shot_record.h"

namespace hedgerow {

/// What most kinds of shot differ in.
struct ShotTraits {
    HitKind hit;
    Stances targets{地面, 低空};
    /// Its animations are this followed by "stand" and "death".
    std::string_view animations = "zd_";
    /// The time scale of its death; left as it is when empty.
    std::optional<float> death_speed = 1;
    /// Its death is shown turned by a random angle.
    bool spins = true;
};

/// The skeleton of every shot: it flies straight, hits what enters its box, and dies when its hits are used
/// up.
class Shot : public Component {
public:
    Clips 音效_攻击;
    bool 命中 = false;  ///< Its death has begun.

    virtual bool 判断_目标判断(const Unit& data) const;
    virtual void 响应_事件响应(std::string_view event);

    void on_create() override { record_ = object().get<ShotRecord>(); }
    void start() override;
    void fixed_update() override;
    void on_trigger_enter(Object& other) override;

    FIELDS(Component, 音效_攻击, 命中)

protected:
    explicit Shot(const ShotTraits& traits) : traits_(traits) {}

    /// One step of the flight, while hits are left.
    virtual void fly();
    /// Any unit enters the box while hits are left.
    virtual void touch(Unit& unit);
    /// The direct hit on a unit that passes the target test: lands and sounds.
    virtual void hit(Unit& enemy);
    /// Uses a hit, and hurts and flashes the enemy with the shot's own damage and kind.
    void land(Unit& enemy);
    /// Once, at the first step without hits left.
    virtual void die();

    ShotRecord& shot() const { return *record_; }
    Armature& figure() const { return *shot().Data_Arm; }
    const ShotTraits& traits() const { return traits_; }

    /// Alive, of the other side, not hidden from shots, and in one of these stances.
    bool exposed_enemy(const Unit& unit, Stances stances) const;
    /// It comes at front-only armour from the bare side.
    bool from_behind(const Unit& unit) const {
        return unit.防具_特性_仅前端保护 && unit.has_behind_it(object());
    }
    /// An ally whose fire lights the peas that pass it.
    bool 判断_目标判断_火焰附着(const Unit& data) const;

private:
    ShotTraits traits_;
    Handle<ShotRecord> record_;
};

}  // namespace hedgerow

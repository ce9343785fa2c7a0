#pragma once

#include "battlefield/camera_shake.h"
#include "units/plants/explosive.h"

namespace hedgerow {

/// A plant packed with powder: fire kills it, and it dies in a blast that hurts its own side in three rows.
template <class Base>
class Blaze : public Base, public HitReceiver {
public:
    Clips 音效_死亡;

    void 行动_生命值检测() override {
        if (!alive(this->unit())) this->enter("death");
    }

    void 事件响应_伤害(const Hit& hit) override {
        if (hit.element == 火焰) this->unit().生命值_当前值 = 0;
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "DEATH_ATTACK") death_blast();
        Base::响应_事件响应(event);
    }

    /// Is the candidate caught in the death blast?
    bool 判断_目标判断_范围(const Unit& data) const { return allied(this->unit(), data) && in_blast(data); }

    FIELDS(Base, 音效_死亡)

protected:
    virtual float blast_damage() const { return this->unit().boosted_damage(); }
    virtual float blast_reach() const { return 4; }

    bool in_blast(const Unit& other) const {
        return alive(other) && detectable(other) && stands(other, above_ground) &&
               gap_in_x(this->unit(), other) <= blast_reach();
    }

    void bang() const {
        shake_camera(0.2f);
        play_one(音效_死亡);
    }

    std::optional<float> animation_speed() const override {
        return this->in_state("death") ? this->pace() * Base::wobble() : Base::animation_speed();
    }

private:
    void death_blast() {
        this->unit().spent = true;
        bang();
        blast_each(this->object(), three_rows(this->unit().判断_行), blast_damage(),
                   [this](const Unit& other) { return 判断_目标判断_范围(other); });
    }
};

}  // namespace hedgerow

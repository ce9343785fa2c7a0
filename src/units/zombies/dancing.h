#pragma once

#include "units/zombies/walker.h"

namespace hedgerow {

/// What leader and dancers share: a jointed arm, and animations that keep strict time.
template <class Base>
class Dancing : public Base {
protected:
    using Base::Base;

    void show_arm_lost() override {
        this->figure().show("右胳膊", 1);
        this->tear_off({"右小胳膊", "右手"});
    }

    std::optional<float> animation_speed() const override {
        if (this->in_state("stand", "redy")) return this->move_pace();
        if (this->in_state("walk", "run")) return this->unit().per_size(this->move_pace());
        if (this->in_state("attack")) return this->attack_pace();
        if (this->in_state("death")) return this->pace();
        return Base::animation_speed();
    }
};

}  // namespace hedgerow

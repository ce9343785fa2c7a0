#pragma once

#include "units/plants/plant.h"

namespace hedgerow {

/// Makes a mushroom of any sort of plant: on a day lawn it starts asleep, and stays so until it is woken.
template <std::derived_from<Plant> Base>
class Sleeping : public Base {
public:
    void 响应_事件响应(std::string_view event) override {
        if (event == "XL_END") this->enter(waking_state());
        Base::响应_事件响应(event);
    }

protected:
    /// What it does first when it is awake.
    virtual std::string_view waking_state() const { return "stand"; }
    bool asleep() const { return this->in_state("sj"); }

    std::string_view first_state() const override {
        return game_manager().游戏属性_白天 && !this->unit().特性_使用咖啡豆 ? "sj" : waking_state();
    }

    /// All that a mushroom does besides attacking goes at its idle pace.
    std::optional<float> animation_speed() const override {
        return (this->in_state("attack") ? this->attack_pace() : this->move_pace()) * this->wobble();
    }
};

}  // namespace hedgerow

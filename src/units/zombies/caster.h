#pragma once

#include "units/zombies/walker.h"

namespace hedgerow {

/// A walker that spends a full charge on a spell, which takes effect halfway through the state "spell".
class Caster : public Walker {
public:
    void 响应_事件响应(std::string_view event) override {
        if (event == "SPELL") {
            unit().攻击_间隔 = 0;
            cast();
        }
        // Restarted, so that a spell which follows at once plays its animation again.
        if (event == "SPELL_END") restart("stand");
        Walker::响应_事件响应(event);
    }

protected:
    using Walker::Walker;

    virtual void cast() = 0;

    bool ready_to_cast() const { return charged() && unit().above_critical(); }

    std::optional<float> animation_speed() const override {
        return in_state("spell") ? attack_pace() : Walker::animation_speed();
    }
};

}  // namespace hedgerow

#pragma once

#include "units/zombies/walker.h"

namespace hedgerow {

/// A walker whose armour shows its wear and comes off when it is used up, or a frame after the head.
class ArmouredWalker : public Walker, public HitReceiver {
public:
    void 行动_生命值检测() override;

protected:
    /// Where headgear falls from, in body sizes.
    static constexpr float hat_height = 2.4f;

    explicit ArmouredWalker(std::string_view armour_slot, const Build& build = {})
        : Walker(build), armour_slot_(armour_slot) {}

    /// Shows the wear, every frame before the body's stages.
    virtual void check_armour();
    /// Once, when the armour is used up.
    virtual void lose_armour() = 0;
    void lose_head() override;

    /// Sounds and drops the armour.
    void shed_armour(const Template* piece, float height = hat_height) const;

private:
    std::string_view armour_slot_;
};

}  // namespace hedgerow

#pragma once

#include <vector>

#include "projectiles/marked_status.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// A plant whose attack is a marked status, given to many at once.
class AuraPlant : public Plant {
public:
    const Template* 物体_BUFF = nullptr;

    void 行动_目标集判断() override;

    FIELDS(Plant, 物体_BUFF)

protected:
    /// The units among which it finds both its reason to act and those it acts on.
    virtual std::vector<Unit*> surroundings() const { return units_in_row(unit().判断_行); }

    /// An ally other than itself that it can see, no farther along the lawn than it reaches.
    bool ally_in_reach(const Unit& other) const;
    /// A status with no more than this to run is due for renewal.
    static constexpr float running_out = 1;
};

}  // namespace hedgerow

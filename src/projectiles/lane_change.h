#pragma once

#include "battlefield/unit_record.h"
#include "platform/audio/clip.h"

namespace hedgerow {

/// Waits out a garlic's stun, then glides the biter into a neighbouring row while its 状态_大蒜 runs down.
class TX_大蒜换行 final : public Component {
public:
    float 目标Y = 0;
    Handle<Unit> 目标;
    Clips 音效_大蒜;
    Vec2 位置;  ///< Where the biter was stunned; if anything moves it from there, it keeps its row.

    void start() override;
    void update() override;

    FIELDS(Component, 目标Y, 目标, 音效_大蒜, 位置)

private:
    void end_stun(Unit& unit);
    void glide(Unit& unit) const;

    bool lifted_ = false;
};

}  // namespace hedgerow

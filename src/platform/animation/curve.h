#pragma once

#include <vector>

namespace hedgerow {

/// A value that changes over an animation, whose phase runs from 0 to 1.
class Curve {
public:
    struct Key {
        float phase = 0;
        float value = 0;
        float slope = 0;
    };

    /// Takes at least one key, in order. A looping curve keeps its speed across the seam.
    Curve(std::vector<Key> keys, bool loops);

    /// Glides through the keys and never overshoots one.
    float smooth(float phase) const;
    /// Holds each key until the next.
    float stepped(float phase) const { return key_before(phase)->value; }

private:
    std::vector<Key>::const_iterator key_before(float phase) const;

    std::vector<Key> keys_;
};

}  // namespace hedgerow

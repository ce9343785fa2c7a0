/*
 * Evaluates keyed values either as a smooth cubic or in steps. The constructor works out the
 * slopes once; both readings then find their segment through key_before.
 */
#include "platform/animation/curve.h"

#include <algorithm>

namespace hedgerow {
namespace {

float rise(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.phase - from.phase);
}

/// The harmonic mean, which is what keeps a cubic from overshooting; flat at a turning point.
float slope_between(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, bool loops) : keys_(std::move(keys)) {
    const std::size_t last = keys_.size() - 1;
    if (last == 0) return;
    for (std::size_t i = 1; i < last; ++i) {
        keys_[i].slope = slope_between(rise(keys_[i - 1], keys_[i]), rise(keys_[i], keys_[i + 1]));
    }
    if (keys_[0].phase > 0) return;
    const float opening = rise(keys_[0], keys_[1]);
    // Without a loop the last key keeps slope 0, so the movement comes to rest there.
    if (!loops) {
        keys_[0].slope = opening;
    } else if (keys_[last].phase == 1) {
        keys_[0].slope = keys_[last].slope = slope_between(rise(keys_[last - 1], keys_[last]), opening);
    }
}

float Curve::smooth(float phase) const {
    const auto from = key_before(phase);
    const auto to = from + 1;
    // The value is held before the first key and after the last.
    if (phase <= from->phase || to == keys_.end()) return from->value;
    const float span = to->phase - from->phase;
    const float gone = (phase - from->phase) / span;
    const float left = 1 - gone;
    // A cubic Hermite segment: it leaves with the slope of one key and arrives with that of the
    // next.
    return from->value + (to->value - from->value) * gone * gone * (3 - 2 * gone) +
           span * gone * left * (from->slope * left - to->slope * gone);
}

std::vector<Curve::Key>::const_iterator Curve::key_before(float phase) const {
    // Searching from the second key on means the result is at least the first, even for an earlier
    // phase.
    return std::ranges::upper_bound(keys_.begin() + 1, keys_.end(), phase, {}, &Key::phase) - 1;
}

}  // namespace hedgerow

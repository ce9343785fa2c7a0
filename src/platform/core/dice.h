#pragma once

#include <cstdint>

#include "platform/core/service.h"

namespace hedgerow {

/// The game's only source of chance: one seed gives one sequence on every machine.
class Dice : public Service<Dice> {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// Includes both ends.
    float between(float low, float high) {
        constexpr std::uint32_t steps = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(next() & steps) / steps);
    }

    /// Excludes `top`; an empty range gives `low`.
    int whole(int low, int top) {
        return top > low ? low + static_cast<int>(next() % static_cast<std::uint64_t>(top - low)) : low;
    }

    /// One entry of a list, or an empty value when there is none.
    template <class List>
    typename List::value_type pick(const List& list) {
        if (list.empty()) return {};
        return list[whole(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t next() {  // SplitMix64
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

inline Dice& dice() {
    return Dice::current();
}

}  // namespace hedgerow

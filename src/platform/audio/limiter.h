#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace hedgerow {

/// Turns the mix down at once when it would clip, and back up over about a second.
class Limiter {
public:
    void process(std::span<float> samples) {
        constexpr float ceiling = 0.9f;
        constexpr float release_per_sample = 0.99998f;
        for (float& sample : samples) {
            peak_ = std::max({peak_ * release_per_sample, std::abs(sample), ceiling});
            sample *= ceiling / peak_;
        }
    }

private:
    float peak_ = 0;
};

}  // namespace hedgerow

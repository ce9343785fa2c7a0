#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/settings/settings.h"

namespace hedgerow {

/// A debt is no total that the game can have stored.
inline int stored_coins() {
    return settings().get_int("Coin", 0, 0, std::numeric_limits<int>::max());
}

/// A total too large to store stays at the largest one instead of wrapping into debt.
inline void add_coins(int amount) {
    const std::int64_t total = std::int64_t{stored_coins()} + amount;
    settings().set_int("Coin",
                       static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

}  // namespace hedgerow

#pragma once

#include <string>
#include <vector>

#include "platform/content/library.h"
#include "platform/core/service.h"

namespace hedgerow {

/// The sound in the file `sounds/name.wav`.
struct Clip {
    std::string name;
    std::string wav;
    float seconds = 0;

    static Clip load(const Library& library, const std::string& name);
};

/// The variants of one sound.
using Clips = std::vector<const Clip*>;

/// Where sounds go. This one is silent; the one with a sound device derives from it.
class Speaker : public Service<Speaker> {
public:
    virtual ~Speaker() = default;
    /// Plays the clip once, at a volume from 0 to 1.
    virtual void play(const Clip&, float /*volume*/) {}
};

inline Speaker& speaker() {
    return Speaker::current();
}

}  // namespace hedgerow

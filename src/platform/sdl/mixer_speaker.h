#pragma once

#include <SDL_mixer.h>

#include <unordered_map>

#include "platform/audio/clip.h"
#include "platform/audio/limiter.h"
#include "platform/sdl/resources.h"

namespace hedgerow {

/// Plays through the sound device, and is silent without one.
/// It knows clips by their address, so they must outlive it.
class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker();
    ~MixerSpeaker() override;

    void play(const Clip& clip, float volume) override;

private:
    bool open_ = false;
    Limiter limiter_;  // Belongs to the sound thread while the device is open.
    std::unordered_map<const Clip*, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

}  // namespace hedgerow

/*
 * Plays clips on SDL_mixer's channels and passes the finished mix through a limiter. Each clip is
 * decoded on its first audible play and kept by address for later ones. If the device does not
 * open, playing does nothing.
 */
#include "platform/sdl/mixer_speaker.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/sdl/quiet.h"

namespace hedgerow {
namespace {

constexpr int sample_rate = 44'100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;
constexpr int voices = 96;
constexpr int any_group = -1;

bool open_device() {
    // Floats, so that the sum of the voices reaches the limiter uncut.
    return with_standard_error_muted([] {
        return Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, stereo, buffer_samples, nullptr, 0) == 0;
    });
}

void limit_mix(void* limiter, Uint8* bytes, int count) {
    // SDL counts bytes, the limiter floats: 8192 bytes are 2048 samples.
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

int free_or_oldest_voice() {
    const int voice = Mix_GroupAvailable(any_group);
    // With every voice busy, the one that has played longest gives way.
    return voice >= 0 ? voice : Mix_GroupOldest(any_group);
}

}  // namespace

MixerSpeaker::MixerSpeaker() : open_(open_device()) {
    if (!open_) {
        log_debug("playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(voices);
    Mix_SetPostMix(limit_mix, &limiter_);
}

MixerSpeaker::~MixerSpeaker() {
    if (!open_) return;
    // The limiter is unhooked first, and the chunks are freed while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    chunks_.clear();
    Mix_CloseAudio();
}

void MixerSpeaker::play(const Clip& clip, float volume) {
    // A volume of 0.5 gives 64 of 128; anything above 1 is capped, and what comes to 0 takes no
    // voice.
    const int level = std::min(truncated(volume * MIX_MAX_VOLUME), MIX_MAX_VOLUME);
    if (!open_ || level <= 0) return;
    const auto [entry, is_new] = chunks_.try_emplace(&clip);
    auto& chunk = entry->second;
    if (is_new) {
        SDL_RWops* source = SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size()));
        chunk.reset(Mix_LoadWAV_RW(source, /*freesrc=*/1));
        // The empty entry stays in the map, so a clip that fails is reported once and not tried
        // again.
        if (!chunk) log_error("cannot play '{}': {}", clip.name, SDL_GetError());
    }
    if (!chunk) return;
    const int voice = free_or_oldest_voice();
    Mix_Volume(voice, level);
    Mix_PlayChannel(voice, chunk.get(), /*loops=*/0);
}

}  // namespace hedgerow

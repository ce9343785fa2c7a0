/*
 * Loads a sound file whole and finds its duration by walking the chunks: the size of the data is
 * divided by the bytes per second from the format chunk, which must come first.
 */
#include "platform/audio/clip.h"

#include <cstdint>
#include <string_view>

namespace hedgerow {
namespace {

std::uint32_t little_endian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 44 AC 00 00 in hex gives 44100.
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The length of a WAVE file's sound; 0 when it is not one.
float seconds_of(std::string_view wav) {
    constexpr std::size_t file_header = 12;
    constexpr std::size_t chunk_header = 8;
    if (!wav.starts_with("RIFF")) return 0;
    std::uint32_t bytes_per_second = 0;
    for (std::size_t at = file_header; at + chunk_header <= wav.size();) {
        const std::string_view id = wav.substr(at, 4);
        // substr cuts the body off at the end of the file, so an overlong declared size counts
        // just the bytes present.
        const std::string_view body = wav.substr(at + chunk_header, little_endian(wav, at + 4));
        if (id == "fmt " && body.size() >= 12) bytes_per_second = little_endian(body, 8);
        if (id == "data" && bytes_per_second > 0) return static_cast<float>(body.size()) / bytes_per_second;
        // Chunks are padded to even length.
        at += chunk_header + body.size() + body.size() % 2;
    }
    return 0;
}

}  // namespace

Clip Clip::load(const Library& library, const std::string& name) {
    const std::string path = "sounds/" + name + ".wav";
    Clip clip{name, library.read_file(path)};
    clip.seconds = seconds_of(clip.wav);
    if (clip.seconds <= 0) throw ContentError("'" + path + "' holds no sound");
    return clip;
}

}  // namespace hedgerow

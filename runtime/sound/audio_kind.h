#pragma once
// Tells a sound from a song by the signature at the start of the bytes.
#include <cstdint>
#include <span>

namespace rt {

enum class AudioKind {
  Sound,    // RIFF container of form type WAVE
  Song,     // standard MIDI file of format 0 or 1 whose track chunks all lie within the bytes
  Neither,  // anything else, including MIDI files of format 2
};

AudioKind DetectAudioKind(std::span<const std::uint8_t> data);

}  // namespace rt

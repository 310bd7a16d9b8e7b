#pragma once
// Small sounds and songs made in the test, so each case shows exactly what it measures.
#include <cstdint>
#include <vector>

namespace sound_test {

// A 16-bit stereo PCM WAV of a sine tone, in the praise sound's format unless told otherwise.
std::vector<std::uint8_t> SineWav(double frequency, int milliseconds, int amplitude = 8000,
                                  int sampleRate = 22050);

// A format 1 MIDI file: a tempo track, then a track that holds one note from tick 0 on one
// instrument and ends at `endMs`. A tick is 10 ms (100 ticks a quarter, 1 000 000 µs a quarter).
struct OneNoteSong {
  int program = 16;  // General MIDI drawbar organ: steady while held, quick to die away
  int key = 60;
  int noteMs = 200;
  int endMs = 800;
};
std::vector<std::uint8_t> MidiSong(const OneNoteSong& song);

}  // namespace sound_test

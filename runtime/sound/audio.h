#pragma once
// The program's sound: one song (a standard MIDI file) and one sound (a WAV) at a time, side by
// side, plus the alert beep, all through one SDL2_mixer device. Songs are synthesised by
// FluidSynth from a General MIDI soundfont that is loaded once per session, the first time a
// song is asked for. The device stands still while nothing plays and runs again with the next
// sound, beep or song.
//
// Everything here is called from the user-interface thread and returns at once (but
// CurrentAudioStatus, which waits for a synthesiser being made); the playing happens on SDL's
// audio thread. Without an audio device, without a soundfont or without an open
// session every call still returns calmly and the program simply stays silent.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

// Loads the sound engine and opens the audio device for as long as it lives (the synthesiser
// follows with the first song); closing stops whatever still plays. The soundfont is the file
// named by the environment setting LEARNBOX_SOUNDFONT when that is set and not empty (only that
// file is tried), else Debian's default General MIDI soundfont, else any other soundfont in Debian's soundfont folder. Only one session is open at
// a time: a session made while another is open changes nothing and closes nothing.
class AudioSession {
 public:
  AudioSession();
  ~AudioSession();
  AudioSession(const AudioSession&) = delete;
  AudioSession& operator=(const AudioSession&) = delete;

 private:
  bool owns_ = false;
};

// What the open session could get, for diagnostics and tests.
struct AudioStatus {
  bool deviceOpen = false;  // false: no session, or no device could be opened
  bool deviceRunning = false;  // the open device mixes; false while it stands in a quiet spell
  int sampleRate = 0;       // frames per second of the mixed output, 0 without a device
  // The soundfont loaded for songs, or before the first song the one that will be loaded; empty
  // when songs stay silent.
  std::string soundfont;
  // The song that was started last and has not been stopped or replaced since (one played once
  // still counts after its end), and whether it loops; empty when no song could start. Asking
  // waits for a synthesiser that is being made.
  std::vector<std::uint8_t> song;
  bool songLoops = false;
};
AudioStatus CurrentAudioStatus();

// 195: a WAV (RIFF/WAVE) becomes the sound, replacing the sound that plays; a standard MIDI
// file of format 0 or 1 becomes the song, replacing the song that plays and starting from its
// beginning. With loop true a song starts again from its beginning as soon as its last event
// has played; a sound always plays once. Song and sound leave each other alone. Anything else,
// or a file that cannot be decoded, plays nothing and changes nothing. The bytes are copied.
void PlayAudio(std::span<const std::uint8_t> data, bool loop = false);

// 196: stops the song and the sound; with nothing playing it does nothing.
void StopAudio();

// 193: a short soft two-tone beep on a channel of its own, so it never cuts the sound short.
void AlertBeep();

}  // namespace rt

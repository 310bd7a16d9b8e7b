#pragma once
// The sound engine behind audio.h: the device, the mixer's channels and the songs' synthesiser.
// It lives in a module of its own (learnbox_sound) that the sound session loads when it opens,
// so that SDL, SDL_mixer, FluidSynth and the forty libraries they bring along are not loaded,
// and cost no time, before the program's first window. The session keeps the time; the engine
// only answers what it plays.
#include <cstdint>
#include <span>

#include "runtime/sound/audio.h"

namespace rt {

class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  // As PlayAudio, StopAudio, AlertBeep and CurrentAudioStatus.
  virtual void Play(std::span<const std::uint8_t> data, bool loop) = 0;
  virtual void Stop() = 0;
  virtual void Beep() = 0;
  virtual AudioStatus Status() = 0;

  // Lets a device that stands run again if anything plays; whether anything does.
  virtual bool RunIfPlaying() = 0;
  // Stands the device if nothing has played for the last `milliseconds` of output; whether it
  // now stands.
  virtual bool StandIfQuietFor(int milliseconds) = 0;
};

}  // namespace rt

// The module's one entry: the engine on the opened device, or null when no device opens.
extern "C" {
using OpenAudioEngineFunction = rt::AudioEngine* (*)();
inline constexpr const char* kOpenAudioEngineName = "learnbox_open_audio_engine";
}

#include "runtime/sound/audio.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/sound/audio_kind.h"
#include "runtime/sound/song_synth.h"

namespace rt {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// 1024 frames is about 23 ms at 44100 Hz: short enough to be heard at once, long enough not to
// stutter on a busy machine.
constexpr int kBufferFrames = 1024;
// The sound and the beep each have a mixer channel, so a beep never cuts the sound short.
constexpr int kSoundChannel = 0;
constexpr int kBeepChannel = 1;
constexpr int kMixerChannels = 2;

// About 120 ms: a soft tone of 880 Hz falling to 660 Hz, each half faded in and out so that
// neither end clicks.
std::vector<std::int16_t> MakeAlertBeep(int sampleRate) {
  constexpr double kHalfSeconds = 0.06;
  constexpr double kFadeSeconds = 0.008;
  constexpr double kAmplitude = 0.25 * 32767;
  const int halfFrames = static_cast<int>(kHalfSeconds * sampleRate);
  const int fadeFrames = static_cast<int>(kFadeSeconds * sampleRate);
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(2 * halfFrames * kChannels));
  for (double frequency : {880.0, 660.0}) {
    for (int i = 0; i < halfFrames; ++i) {
      const int edge = std::min(i, halfFrames - 1 - i);
      const double envelope = edge < fadeFrames ? static_cast<double>(edge) / fadeFrames : 1.0;
      const double value = kAmplitude * envelope * std::sin(2 * std::numbers::pi * frequency * i / sampleRate);
      for (int channel = 0; channel < kChannels; ++channel)
        samples.push_back(static_cast<std::int16_t>(std::lround(value)));
    }
  }
  return samples;
}

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

void SDLCALL MixSong(void* synth, Uint8* stream, int bytes) {
  static_cast<SongSynth*>(synth)->Render(reinterpret_cast<std::int16_t*>(stream),
                                         bytes / static_cast<int>(kChannels * sizeof(std::int16_t)));
}

// The open device with its channels and the synthesiser. Exists only while the device is open.
class AudioEngine {
 public:
  static std::unique_ptr<AudioEngine> Open() {
    // The toolkit owns the process's signals; SDL is here only for the sound.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // No format changes allowed: SDL converts for the device, so the mixer, the beep and the
    // synthesiser all work in exactly this format.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    return std::unique_ptr<AudioEngine>(new AudioEngine());
  }

  ~AudioEngine() {
    Mix_HookMusic(nullptr, nullptr);  // returns once the audio thread has left the hook
    Mix_HaltChannel(-1);
    sound_.reset();
    beepChunk_.reset();
    Mix_CloseAudio();
    synth_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  void Play(std::span<const std::uint8_t> data, bool loop) {
    if (data.size() > static_cast<std::size_t>(INT_MAX)) return;
    switch (DetectAudioKind(data)) {
      case AudioKind::Sound: PlaySound(data); break;
      case AudioKind::Song:
        if (synth_) synth_->Start(data, loop);
        break;
      case AudioKind::Neither: break;
    }
  }

  void Stop() {
    Mix_HaltChannel(kSoundChannel);
    if (synth_) synth_->Stop();
  }

  void Beep() { Mix_PlayChannel(kBeepChannel, beepChunk_.get(), 0); }

  AudioStatus Status() const {
    AudioStatus status{.deviceOpen = true, .sampleRate = kSampleRate, .soundfont = synth_ ? synth_->soundfont() : ""};
    if (synth_) {
      SongSynth::Current current = synth_->CurrentSong();
      status.song = std::move(current.song);
      status.songLoops = current.loops;
    }
    return status;
  }

 private:
  AudioEngine()
      : beepSamples_(MakeAlertBeep(kSampleRate)),
        beepChunk_(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(beepSamples_.data()),
                                     static_cast<Uint32>(beepSamples_.size() * sizeof(std::int16_t)))),
        synth_(SongSynth::Create(kSampleRate)) {
    Mix_AllocateChannels(kMixerChannels);
    if (synth_) Mix_HookMusic(MixSong, synth_.get());
  }

  // The mixer decodes and converts the WAV into a chunk of its own, so the bytes may go. The
  // same sound again (the praise sound after every right answer) reuses the converted chunk.
  void PlaySound(std::span<const std::uint8_t> wav) {
    if (!sound_ || !std::equal(wav.begin(), wav.end(), soundSource_.begin(), soundSource_.end())) {
      ChunkPtr next(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
      if (!next) return;
      Mix_HaltChannel(kSoundChannel);
      sound_ = std::move(next);
      soundSource_.assign(wav.begin(), wav.end());
    }
    Mix_HaltChannel(kSoundChannel);
    Mix_PlayChannel(kSoundChannel, sound_.get(), 0);
  }

  std::vector<std::int16_t> beepSamples_;  // the beep's chunk points into these
  ChunkPtr beepChunk_;
  ChunkPtr sound_;
  std::vector<std::uint8_t> soundSource_;  // the WAV that sound_ was made from
  std::unique_ptr<SongSynth> synth_;
};

bool sessionOpen = false;
std::unique_ptr<AudioEngine> engine;

}  // namespace

AudioSession::AudioSession() {
  if (sessionOpen) return;
  sessionOpen = owns_ = true;
  engine = AudioEngine::Open();
}

AudioSession::~AudioSession() {
  if (!owns_) return;
  engine.reset();
  sessionOpen = false;
}

AudioStatus CurrentAudioStatus() { return engine ? engine->Status() : AudioStatus{}; }

void PlayAudio(std::span<const std::uint8_t> data, bool loop) {
  if (engine) engine->Play(data, loop);
}

void StopAudio() {
  if (engine) engine->Stop();
}

void AlertBeep() {
  if (engine) engine->Beep();
}

}  // namespace rt

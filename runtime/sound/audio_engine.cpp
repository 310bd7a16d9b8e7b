#include "runtime/sound/audio_engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>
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

// Songs on a synthesiser that is made the first time a song is asked for, on a thread of its own,
// so that neither the start of the program nor a sound waits for the soundfont. A song asked for
// meanwhile starts from its beginning as soon as the synthesiser is ready; StopAudio meanwhile
// leaves it unplayed, and of several songs asked for meanwhile only the last one plays.
//
// While nothing else is heard, the audio thread waits for the synthesiser before it mixes the
// song's first buffer, so that the first song comes as closely after the call as every later one
// (about 20 ms, less than the device's own buffering). Any other call of the sound layer cuts that
// wait short first (Hurry), so that a sound, the beep or StopAudio never waits for it.
class SongsOnDemand {
 public:
  explicit SongsOnDemand(int sampleRate) : sampleRate_(sampleRate) {}
  ~SongsOnDemand() {
    if (maker_.joinable()) maker_.join();
  }
  SongsOnDemand(const SongsOnDemand&) = delete;
  SongsOnDemand& operator=(const SongsOnDemand&) = delete;

  void Start(std::span<const std::uint8_t> midi, bool loop) {
    std::lock_guard lock(mutex_);
    if (made_) {
      if (synth_) synth_->Start(midi, loop);
      return;
    }
    waiting_ = Request{{midi.begin(), midi.end()}, loop};
    if (!maker_.joinable()) maker_ = std::thread([this] { Make(); });
  }

  // Before the user-interface thread takes the mixer's lock, and until it has given it back.
  void Hurry(bool hurry) {
    {
      std::lock_guard lock(mutex_);
      hurry_ = hurry;
    }
    if (hurry) changed_.notify_all();
  }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      waiting_.reset();
      if (synth_) synth_->Stop();
    }
    changed_.notify_all();
  }

  // A song plays, rings out or waits for the synthesiser.
  bool Sounding() {
    std::lock_guard lock(mutex_);
    return waiting_.has_value() || (synth_ && synth_->IsSounding());
  }

  // The audio thread's part: the synthesiser once it is there, silence before. With `mayWait`
  // a song that waits for the synthesiser holds this buffer back until it is ready.
  void Render(std::int16_t* frames, int frameCount, bool mayWait) {
    if (mayWait && !ready_.load(std::memory_order_acquire)) {
      std::unique_lock lock(mutex_);
      changed_.wait_for(lock, kLongestWait, [this] { return made_ || hurry_ || !waiting_; });
    }
    if (SongSynth* synth = ready_.load(std::memory_order_acquire)) {
      synth->Render(frames, frameCount);
    } else {
      std::memset(frames, 0, static_cast<std::size_t>(frameCount) * kChannels * sizeof(std::int16_t));
    }
  }

  // The soundfont of the synthesiser, or the one that it will load.
  std::string Soundfont() {
    std::lock_guard lock(mutex_);
    if (made_) return synth_ ? synth_->soundfont() : std::string();
    return SongSynth::SoundfontToLoad();
  }

  // Waits for a synthesiser that is being made, so that the answer is the song that plays.
  SongSynth::Current CurrentSong() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return made_ || !maker_.joinable(); });
    return synth_ ? synth_->CurrentSong() : SongSynth::Current{};
  }

 private:
  struct Request {
    std::vector<std::uint8_t> song;
    bool loop = false;
  };

  void Make() {
    std::unique_ptr<SongSynth> synth = SongSynth::Create(sampleRate_);
    std::lock_guard lock(mutex_);
    if (synth && waiting_) synth->Start(waiting_->song, waiting_->loop);
    waiting_.reset();
    synth_ = std::move(synth);
    ready_.store(synth_.get(), std::memory_order_release);
    made_ = true;
    changed_.notify_all();
  }

  // A soundfont on a slow disk may take longer; the song then starts late rather than hold up
  // the device for good.
  static constexpr std::chrono::milliseconds kLongestWait{250};

  const int sampleRate_;
  std::mutex mutex_;  // guards everything below but ready_
  std::condition_variable changed_;
  std::thread maker_;
  bool made_ = false;              // the synthesiser was made, or could not be
  std::unique_ptr<SongSynth> synth_;  // null until made, and when no soundfont loads
  std::optional<Request> waiting_;  // the song asked for while the synthesiser is being made
  bool hurry_ = false;              // the user-interface thread waits for the mixer's lock
  std::atomic<SongSynth*> ready_{nullptr};  // synth_ for the audio thread, once it is there
};

// SDL 2 goes on mixing silence for a paused device at the device's pace, about 43 wake-ups a
// second; holding the device's callback lock is what stands its thread still. The lock is held
// and released on the user-interface thread only, and every mixer call there takes it again
// (it is recursive), so a sound started while the device stands is mixed into the first buffer
// after the release.
class DeviceGate {
 public:
  explicit DeviceGate(SDL_AudioDeviceID device) : device_(device) {}
  ~DeviceGate() { Release(); }
  DeviceGate(const DeviceGate&) = delete;
  DeviceGate& operator=(const DeviceGate&) = delete;

  void Hold() {
    if (held_ || device_ == 0) return;
    SDL_LockAudioDevice(device_);
    held_ = true;
  }
  void Release() {
    if (!held_) return;
    SDL_UnlockAudioDevice(device_);
    held_ = false;
  }
  bool IsHeld() const { return held_; }

 private:
  SDL_AudioDeviceID device_;
  bool held_ = false;
};

// SDL_mixer 2.6 does not name the device it opened; it is the one device of the process that plays.
SDL_AudioDeviceID MixerDevice() {
  constexpr SDL_AudioDeviceID kFirstDevice = 2;  // 1 belongs to SDL's old single-device interface
  constexpr SDL_AudioDeviceID kLastDevice = 64;
  for (SDL_AudioDeviceID id = kFirstDevice; id <= kLastDevice; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
  return 0;
}

void SDLCALL MixSong(void* engine, Uint8* stream, int bytes);

// For as long as the user-interface thread works with the mixer.
class Hurrying {
 public:
  explicit Hurrying(SongsOnDemand& songs) : songs_(songs) { songs_.Hurry(true); }
  ~Hurrying() { songs_.Hurry(false); }
  Hurrying(const Hurrying&) = delete;
  Hurrying& operator=(const Hurrying&) = delete;

 private:
  SongsOnDemand& songs_;
};

// The open device with its channels and the songs. Exists only while the device is open.
class SdlAudioEngine final : public AudioEngine {
 public:
  static std::unique_ptr<SdlAudioEngine> Open() {
    // The toolkit owns the process's signals; SDL is here only for the sound.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // No format changes allowed: SDL converts for the device, so the mixer, the beep and the
    // synthesiser all work in exactly this format.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    return std::unique_ptr<SdlAudioEngine>(new SdlAudioEngine(MixerDevice()));
  }

  ~SdlAudioEngine() override {
    songs_->Hurry(true);
    gate_.Release();
    Mix_HookMusic(nullptr, nullptr);  // returns once the audio thread has left the hook
    Mix_HaltChannel(-1);
    sound_.reset();
    beepChunk_.reset();
    Mix_CloseAudio();
    songs_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlAudioEngine(const SdlAudioEngine&) = delete;
  SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

  void Play(std::span<const std::uint8_t> data, bool loop) override {
    if (data.size() > static_cast<std::size_t>(INT_MAX)) return;
    const Hurrying hurrying(*songs_);
    switch (DetectAudioKind(data)) {
      case AudioKind::Sound: PlaySound(data); break;
      case AudioKind::Song: songs_->Start(data, loop); break;
      case AudioKind::Neither: return;
    }
  }

  void Stop() override {
    const Hurrying hurrying(*songs_);
    Mix_HaltChannel(kSoundChannel);
    songs_->Stop();
  }

  void Beep() override {
    const Hurrying hurrying(*songs_);
    Mix_PlayChannel(kBeepChannel, beepChunk_.get(), 0);
  }

  bool RunIfPlaying() override {
    const Hurrying hurrying(*songs_);
    if (!AnythingPlays()) return false;
    gate_.Release();
    return true;
  }

  // The quiet is counted in mixed frames, so a clock that runs ahead of the sound (the manual
  // clock of the tests) never stands a device that has just fallen silent.
  bool StandIfQuietFor(int milliseconds) override {
    const Hurrying hurrying(*songs_);
    const std::int64_t quietFrames = framesMixed_ - busyUntilFrame_;
    if (AnythingPlays() || quietFrames < std::int64_t{milliseconds} * kSampleRate / 1000) return false;
    gate_.Hold();
    return true;
  }

  // The audio thread's part of every buffer: the song, and a note of whether anything played.
  void MixBuffer(std::int16_t* frames, int frameCount) {
    songs_->Render(frames, frameCount, Mix_Playing(-1) == 0);
    framesMixed_ += frameCount;
    if (AnythingPlays()) busyUntilFrame_ = framesMixed_.load();
  }

  AudioStatus Status() override {
    const Hurrying hurrying(*songs_);
    AudioStatus status{.deviceOpen = true, .deviceRunning = !gate_.IsHeld(), .sampleRate = kSampleRate,
                       .soundfont = songs_->Soundfont()};
    SongSynth::Current current = songs_->CurrentSong();
    status.song = std::move(current.song);
    status.songLoops = current.loops;
    return status;
  }

 private:
  explicit SdlAudioEngine(SDL_AudioDeviceID device)
      : beepSamples_(MakeAlertBeep(kSampleRate)),
        beepChunk_(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(beepSamples_.data()),
                                     static_cast<Uint32>(beepSamples_.size() * sizeof(std::int16_t)))),
        songs_(std::make_unique<SongsOnDemand>(kSampleRate)),
        gate_(device) {
    Mix_AllocateChannels(kMixerChannels);
    Mix_HookMusic(MixSong, this);
    gate_.Hold();  // nothing plays yet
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

  bool AnythingPlays() { return Mix_Playing(-1) > 0 || songs_->Sounding(); }

  std::vector<std::int16_t> beepSamples_;  // the beep's chunk points into these
  ChunkPtr beepChunk_;
  ChunkPtr sound_;
  std::vector<std::uint8_t> soundSource_;  // the WAV that sound_ was made from
  std::unique_ptr<SongsOnDemand> songs_;
  DeviceGate gate_;
  std::atomic<std::int64_t> framesMixed_{0};     // by the audio thread
  std::atomic<std::int64_t> busyUntilFrame_{0};  // the last buffer during which anything played
};

void SDLCALL MixSong(void* engine, Uint8* stream, int bytes) {
  static_cast<SdlAudioEngine*>(engine)->MixBuffer(reinterpret_cast<std::int16_t*>(stream),
                                               bytes / static_cast<int>(kChannels * sizeof(std::int16_t)));
}

}  // namespace
}  // namespace rt

extern "C" __attribute__((visibility("default"))) rt::AudioEngine* learnbox_open_audio_engine() {
  return rt::SdlAudioEngine::Open().release();
}

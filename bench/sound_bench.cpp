// What the sound layer costs the caller: how long PlayAudio takes to return for a song and for a
// sound, how long until the mixer puts out the first sample that is not silence (also for the
// first song of a session, whose synthesiser is made on demand, and for a sound after a silent
// spell), and what opening the audio costs at start-up.
//
// The output goes to SDL's disk driver, which takes samples at the pace a sound card would, so
// the delays are those of the mixer's buffers; a real device adds its own latency on top.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <SDL_mixer.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/sound/audio.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

void PutLittle(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBig(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A sound of the praise sound's format and size: 13921 frames of 22050 Hz 16-bit stereo.
Bytes PraiseSizedWav() {
  constexpr std::uint32_t kFrames = 13921;
  Bytes wav{'R', 'I', 'F', 'F'};
  PutLittle(wav, 36 + kFrames * 4, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  for (std::uint32_t field : {16u, 0x00020001u, 22050u, 88200u, 0x00100004u}) PutLittle(wav, field, 4);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLittle(wav, kFrames * 4, 4);
  for (std::uint32_t i = 0; i < kFrames; ++i) {
    const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(
        8000 * std::sin(2 * std::numbers::pi * 880 * i / 22050)));
    PutLittle(wav, sample, 2);
    PutLittle(wav, sample, 2);
  }
  return wav;
}

// A song of the built-in songs' shape and size: format 1, a tempo track, five part tracks of
// eighth notes, about 15 KB, a note on the first tick.
Bytes SongSizedMidi() {
  constexpr int kTracks = 5;
  constexpr int kNotes = 360;
  Bytes midi{'M', 'T', 'h', 'd'};
  PutBig(midi, 6, 4);
  PutBig(midi, 1, 2);
  PutBig(midi, kTracks + 1, 2);
  PutBig(midi, 96, 2);
  const Bytes tempo{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
  midi.insert(midi.end(), {'M', 'T', 'r', 'k'});
  PutBig(midi, static_cast<std::uint32_t>(tempo.size()), 4);
  midi.insert(midi.end(), tempo.begin(), tempo.end());
  for (int track = 0; track < kTracks; ++track) {
    const auto channel = static_cast<std::uint8_t>(track);
    Bytes events{0x00, static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(track * 8)};
    for (int n = 0; n < kNotes; ++n) {
      const auto key = static_cast<std::uint8_t>(48 + 12 * (track % 3) + (n * 7) % 12);
      events.insert(events.end(), {0x00, static_cast<std::uint8_t>(0x90 | channel), key, 90});
      events.insert(events.end(), {0x30, static_cast<std::uint8_t>(0x80 | channel), key, 0});
    }
    events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
    midi.insert(midi.end(), {'M', 'T', 'r', 'k'});
    PutBig(midi, static_cast<std::uint32_t>(events.size()), 4);
    midi.insert(midi.end(), events.begin(), events.end());
  }
  return midi;
}

// When the mixer last finished a buffer that was not all silence.
std::atomic<Clock::rep> lastLoudMix{0};

Clock::time_point LastLoudMix() { return Clock::time_point(Clock::duration(lastLoudMix.load())); }

void SDLCALL WatchMix(void*, Uint8* stream, int bytes) {
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  for (int i = 0; i < bytes / 2; ++i) {
    if (samples[i] != 0) {
      lastLoudMix = Clock::now().time_since_epoch().count();
      return;
    }
  }
}

// One session on the disk driver for the benchmarks that play.
class DiskSession {
 public:
  DiskSession()
      : file_(std::filesystem::temp_directory_path() / ("learnbox-sound-bench-" + std::to_string(getpid()) + ".raw")) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    session_.emplace();
    Mix_SetPostMix(WatchMix, nullptr);
  }
  ~DiskSession() {
    Mix_SetPostMix(nullptr, nullptr);
    session_.reset();
    std::filesystem::remove(file_);
  }

 private:
  std::filesystem::path file_;
  std::optional<rt::AudioSession> session_;
};

void PlayReturns(benchmark::State& state, const Bytes& data, bool loop) {
  DiskSession session;
  for (auto _ : state) rt::PlayAudio(data, loop);
  rt::StopAudio();
}

// The same sound played by the mixer alone: the WAV decoded and put on a channel.
void BM_MixerAloneReturns_Sound(benchmark::State& state) {
  DiskSession session;
  const Bytes wav = PraiseSizedWav();
  Mix_Chunk* playing = nullptr;
  for (auto _ : state) {
    Mix_HaltChannel(-1);
    if (playing) Mix_FreeChunk(playing);
    playing = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    Mix_PlayChannel(-1, playing, 0);
  }
  Mix_HaltChannel(-1);
  Mix_FreeChunk(playing);
}

void BM_PlayAudioReturns_Song(benchmark::State& state) { PlayReturns(state, SongSizedMidi(), true); }
void BM_PlayAudioReturns_Sound(benchmark::State& state) { PlayReturns(state, PraiseSizedWav(), false); }

// From the call to the end of the first mixed buffer that holds sound; StopAudio and a quiet
// buffer come before each call.
void FirstSoundDelay(benchmark::State& state, const Bytes& data, bool loop) {
  using namespace std::chrono_literals;
  DiskSession session;
  for (auto _ : state) {
    rt::StopAudio();
    while (Clock::now() - LastLoudMix() < 60ms) std::this_thread::sleep_for(1ms);
    const auto before = LastLoudMix();
    const auto start = Clock::now();
    rt::PlayAudio(data, loop);
    while (LastLoudMix() == before) std::this_thread::yield();
    state.SetIterationTime(std::chrono::duration<double>(LastLoudMix() - start).count());
  }
  rt::StopAudio();
}

void BM_FirstSoundDelay_Song(benchmark::State& state) { FirstSoundDelay(state, SongSizedMidi(), true); }
void BM_FirstSoundDelay_Sound(benchmark::State& state) { FirstSoundDelay(state, PraiseSizedWav(), false); }

// The first song of a fresh session: the call's return, and the first sound out while the
// synthesiser is made for it.
void BM_FirstSongOfASession(benchmark::State& state) {
  const Bytes song = SongSizedMidi();
  double returnsSeconds = 0;
  for (auto _ : state) {
    DiskSession session;
    const auto before = LastLoudMix();
    const auto start = Clock::now();
    rt::PlayAudio(song, true);
    returnsSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    while (LastLoudMix() == before) std::this_thread::yield();
    state.SetIterationTime(std::chrono::duration<double>(LastLoudMix() - start).count());
    rt::StopAudio();
  }
  state.counters["returns_ms"] = benchmark::Counter(1e3 * returnsSeconds, benchmark::Counter::kAvgIterations);
}

// The praise sound after five silent seconds with the event loop running, which is when the sound
// layer would stand the device; a longer silence leaves it the same.
void BM_SoundAfterASilentSpell(benchmark::State& state) {
  using namespace std::chrono_literals;
  const Bytes wav = PraiseSizedWav();
  DiskSession session;
  for (auto _ : state) {
    rt::PlayAudio(wav);
    const auto quietFrom = Clock::now();
    while (Clock::now() - quietFrom < 5s) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      std::this_thread::sleep_for(10ms);
    }
    const auto before = LastLoudMix();
    const auto start = Clock::now();
    rt::PlayAudio(wav);
    while (LastLoudMix() == before) std::this_thread::yield();
    state.SetIterationTime(std::chrono::duration<double>(LastLoudMix() - start).count());
  }
  rt::StopAudio();
}

// Start-up: the audio device, the mixer and (before the first song) whatever the session makes
// for songs, and closing them.
void BM_OpenAndCloseAudio(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) rt::AudioSession session;
}

}  // namespace

BENCHMARK(BM_PlayAudioReturns_Song)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayAudioReturns_Sound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixerAloneReturns_Sound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstSoundDelay_Song)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSoundDelay_Sound)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSongOfASession)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundAfterASilentSpell)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndCloseAudio)->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The sound layer looks for silence on the runtime's clock, which runs in Qt's event loop.
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

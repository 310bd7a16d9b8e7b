#include "runtime/sound/song_synth.h"

#include <array>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace rt {
namespace {

constexpr const char* kSoundfontSetting = "LEARNBOX_SOUNDFONT";
constexpr const char* kSoundfontFolder = "/usr/share/sounds/sf2";
constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/default-GM.sf2";
// FluidSynth renders in blocks of 64 frames; a song's end is looked for after each, so a loop
// starts again within 1.5 ms of the last event.
constexpr int kSliceFrames = 64;

// An explicit setting is obeyed alone; otherwise Debian's General MIDI default comes first,
// then every other soundfont in its folder, in name order.
std::vector<std::string> SoundfontCandidates() {
  if (const char* chosen = std::getenv(kSoundfontSetting); chosen != nullptr && *chosen != '\0')
    return {chosen};

  std::vector<std::string> candidates{kDefaultSoundfont};
  std::vector<std::string> others;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kSoundfontFolder, error)) {
    const auto extension = entry.path().extension();
    if ((extension == ".sf2" || extension == ".sf3") && entry.path() != kDefaultSoundfont)
      others.push_back(entry.path().string());
  }
  std::sort(others.begin(), others.end());
  candidates.insert(candidates.end(), others.begin(), others.end());
  return candidates;
}

// The program reports nothing about sound; FluidSynth would otherwise write to stderr.
void SilenceFluidSynthLog() {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

std::string SongSynth::SoundfontToLoad() {
  for (const std::string& path : SoundfontCandidates())
    if (fluid_is_soundfont(path.c_str())) return path;
  return {};
}

std::unique_ptr<SongSynth> SongSynth::Create(int sampleRate) {
  SilenceFluidSynthLog();
  fluid_settings_t* settings = new_fluid_settings();
  if (settings == nullptr) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  // FluidSynth's default gain of 0.2 leaves a song far below a sound; at 0.5 one note peaks
  // near a tenth of full scale, so a song's chords still have room before they clip.
  fluid_settings_setnum(settings, "synth.gain", 0.5);
  // Loading the whole soundfont takes 130 ms on all cores (FluidSynth's OpenMP loader, whose
  // threads then spin) and 6 MB more memory; a song's instruments alone load in well under 1 ms.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (synth == nullptr) {
    delete_fluid_settings(settings);
    return nullptr;
  }
  for (const std::string& path : SoundfontCandidates()) {
    if (fluid_is_soundfont(path.c_str()) && fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED)
      return std::unique_ptr<SongSynth>(new SongSynth(settings, synth, path));
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return nullptr;
}

SongSynth::SongSynth(fluid_settings_t* settings, fluid_synth_t* synth, std::string soundfont)
    : settings_(settings), synth_(synth), soundfont_(std::move(soundfont)) {}

SongSynth::~SongSynth() {
  std::lock_guard lock(mutex_);
  DropPlayerLocked();
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

void SongSynth::StartPlayerLocked() {
  framesSinceStart_ = 0;
  player_ = new_fluid_player(synth_);
  if (player_ == nullptr) return;
  if (fluid_player_add_mem(player_, song_.data(), song_.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    delete_fluid_player(player_);
    player_ = nullptr;
  }
}

void SongSynth::DropPlayerLocked() {
  if (player_ == nullptr) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
}

// A reset lets the old song's notes ring out through their release; cutting every sound after it
// ends them. The synthesiser applies both only while it renders: render a moment into a scratch
// buffer, so that nothing of the old song is left to sound under the next one.
void SongSynth::SilenceLocked() {
  fluid_synth_system_reset(synth_);
  fluid_synth_all_sounds_off(synth_, -1);
  std::array<std::int16_t, 2 * kSliceFrames> scratch{};
  fluid_synth_write_s16(synth_, kSliceFrames, scratch.data(), 0, 2, scratch.data(), 1, 2);
}

void SongSynth::Start(std::span<const std::uint8_t> midi, bool loop) {
  std::lock_guard lock(mutex_);
  DropPlayerLocked();
  SilenceLocked();
  song_.assign(midi.begin(), midi.end());
  loop_ = loop;
  StartPlayerLocked();
}

void SongSynth::Stop() {
  std::lock_guard lock(mutex_);
  DropPlayerLocked();
  SilenceLocked();
}

bool SongSynth::IsSounding() {
  std::lock_guard lock(mutex_);
  return player_ != nullptr && (loop_ || RingsLocked());
}

SongSynth::Current SongSynth::CurrentSong() {
  std::lock_guard lock(mutex_);
  if (player_ == nullptr) return {};
  return {song_, loop_};
}

// FluidSynth reports a song as done only two seconds after its last event; its tick count tells
// the end at once. Until the first slice has been rendered the song is not even read.
bool SongSynth::SongEndedLocked() const {
  return framesSinceStart_ > 0 &&
         (fluid_player_get_status(player_) == FLUID_PLAYER_DONE ||
          fluid_player_get_current_tick(player_) >= fluid_player_get_total_ticks(player_));
}

// The song has events still to play, or notes that have not yet died away.
bool SongSynth::RingsLocked() const {
  return !SongEndedLocked() || fluid_synth_get_active_voice_count(synth_) > 0;
}

void SongSynth::Render(std::int16_t* frames, int frameCount) {
  std::lock_guard lock(mutex_);
  for (int done = 0; done < frameCount;) {
    std::int16_t* out = frames + 2 * done;
    const int count = std::min(kSliceFrames, frameCount - done);
    if (player_ != nullptr && loop_ && SongEndedLocked()) {
      // The loop is ours, not FluidSynth's: its own loop retries a song that cannot be read,
      // or that lasts no time, without end inside one render. Such a song plays once.
      if (framesSinceStart_ <= kSliceFrames) {
        loop_ = false;
      } else {
        DropPlayerLocked();
        StartPlayerLocked();
      }
    }
    // A song that has played to its end and died away costs no synthesis.
    if (player_ != nullptr && RingsLocked()) {
      fluid_synth_write_s16(synth_, count, out, 0, 2, out, 1, 2);
    } else {
      std::memset(out, 0, static_cast<std::size_t>(count) * 2 * sizeof(std::int16_t));
    }
    framesSinceStart_ += count;
    done += count;
  }
}

}  // namespace rt

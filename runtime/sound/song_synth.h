#pragma once
// Songs: one FluidSynth synthesiser with its soundfont, loaded once, and one MIDI player at a
// time on it. The user-interface thread starts and stops songs; SDL's audio thread renders.
// The soundfont's samples are read as notes need them, so making a synthesiser reads little
// of the soundfont and starts none of FluidSynth's loader threads.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include <fluidsynth.h>

namespace rt {

class SongSynth {
 public:
  // A synthesiser at the given rate with the first soundfont that loads; null when none does.
  static std::unique_ptr<SongSynth> Create(int sampleRate);
  // The soundfont that Create would try to load first: the first candidate that is one, or
  // empty. Reads only the files' headers.
  static std::string SoundfontToLoad();
  ~SongSynth();
  SongSynth(const SongSynth&) = delete;
  SongSynth& operator=(const SongSynth&) = delete;

  // Replaces the song with this standard MIDI file, from its beginning.
  void Start(std::span<const std::uint8_t> midi, bool loop);
  void Stop();

  // Whether a song is playing or its last notes still ring.
  bool IsSounding();

  // Fills interleaved 16-bit stereo frames; silence while no song sounds.
  void Render(std::int16_t* frames, int frameCount);

  const std::string& soundfont() const { return soundfont_; }

  // The song in the player and whether it loops; empty without a player.
  struct Current {
    std::vector<std::uint8_t> song;
    bool loops = false;
  };
  Current CurrentSong();

 private:
  SongSynth(fluid_settings_t* settings, fluid_synth_t* synth, std::string soundfont);
  void StartPlayerLocked();
  bool SongEndedLocked() const;
  bool RingsLocked() const;
  void SilenceLocked();
  void DropPlayerLocked();

  std::mutex mutex_;  // guards the synthesiser and the player against the audio thread
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  fluid_player_t* player_ = nullptr;
  std::vector<std::uint8_t> song_;  // the player's bytes, kept while it may read them
  bool loop_ = false;
  std::int64_t framesSinceStart_ = 0;  // rendered since the player last started the song
  std::string soundfont_;
};

}  // namespace rt

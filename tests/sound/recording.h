#pragma once
// What SDL's disk audio driver wrote: interleaved 16-bit stereo frames, read back while the
// audio thread is still writing them, and the measures the tests take of them.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sound_test {

// What was written while an action ran and after it. A busy machine may hold up the test
// between its steps, so positions are measured from the end of the call: what the call starts is
// heard before `called` plus the mixer's delay.
struct Take {
  std::vector<std::int16_t> samples;
  std::int64_t called;  // frames written by the time the action had returned
};

class DiskRecording {
 public:
  // Points SDL's audio at the disk driver and a fresh file; call before opening the session.
  DiskRecording();
  ~DiskRecording();
  DiskRecording(const DiskRecording&) = delete;
  DiskRecording& operator=(const DiskRecording&) = delete;

  // Starts watching the file, which exists once the session has opened the device.
  void Watch(int sampleRate);

  std::int64_t FramesWritten() const;
  std::int64_t FramesFor(int milliseconds) const { return std::int64_t{sampleRate_} * milliseconds / 1000; }

  // The left channel of frames [from, from + count), waiting (bounded) until they are written.
  std::vector<std::int16_t> Await(std::int64_t from, std::int64_t count) const;

  // What is written from just before `action` on, to `milliseconds` after it returned.
  template <class Action>
  Take Around(Action action, int milliseconds) const {
    const std::int64_t before = FramesWritten();
    action();
    const std::int64_t called = FramesWritten() - before;
    return {Await(before, called + FramesFor(milliseconds)), called};
  }

  // Lets `milliseconds` of output pass.
  void Pass(int milliseconds) const { Await(FramesWritten(), FramesFor(milliseconds)); }

 private:
  std::filesystem::path path_;
  int sampleRate_ = 0;
  int watch_ = -1;
};

// Measures of a stretch of samples, in windows of `window` samples.
struct Level {
  const std::vector<std::int16_t>& samples;
  std::int64_t window;

  double Rms(std::int64_t from, std::int64_t count) const;
  int Peak(std::int64_t from, std::int64_t count) const;
  // The amplitude of the sine of `frequency` in the stretch.
  double Tone(double frequency, int sampleRate, std::int64_t from, std::int64_t count) const;
  // The start of the first window from `from` on whose RMS exceeds `threshold`; -1 for none.
  std::int64_t FirstLoud(double threshold, std::int64_t from = 0) const;
  // The start of the first window from `from` on whose RMS stays below `threshold`; -1 for none.
  std::int64_t FirstQuiet(double threshold, std::int64_t from = 0) const;
};

}  // namespace sound_test

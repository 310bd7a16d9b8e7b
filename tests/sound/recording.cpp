#include "recording.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace sound_test {
namespace {

constexpr std::int64_t kBytesPerFrame = 4;
constexpr auto kLongestWait = std::chrono::seconds(10);

}  // namespace

DiskRecording::DiskRecording() {
  path_ = std::filesystem::temp_directory_path() /
          ("learnbox-sound-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
}

DiskRecording::~DiskRecording() {
  if (watch_ >= 0) close(watch_);
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void DiskRecording::Watch(int sampleRate) {
  sampleRate_ = sampleRate;
  watch_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch_ < 0 || inotify_add_watch(watch_, path_.c_str(), IN_MODIFY) < 0)
    throw std::runtime_error("cannot watch " + path_.string());
}

std::int64_t DiskRecording::FramesWritten() const {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(path_, error);
  return error ? 0 : static_cast<std::int64_t>(bytes) / kBytesPerFrame;
}

std::vector<std::int16_t> DiskRecording::Await(std::int64_t from, std::int64_t count) const {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (FramesWritten() < from + count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) throw std::runtime_error("the disk driver stopped writing");
    pollfd change{.fd = watch_, .events = POLLIN, .revents = 0};
    if (poll(&change, 1, static_cast<int>(left.count())) > 0) {
      char events[4096];
      while (read(watch_, events, sizeof events) > 0) {
      }
    }
  }
  std::ifstream file(path_, std::ios::binary);
  file.seekg(from * kBytesPerFrame);
  std::vector<std::int16_t> interleaved(static_cast<std::size_t>(count) * 2);
  file.read(reinterpret_cast<char*>(interleaved.data()), static_cast<std::streamsize>(count * kBytesPerFrame));
  std::vector<std::int16_t> left(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = interleaved[2 * i];
  return left;
}

double Level::Rms(std::int64_t from, std::int64_t count) const {
  double sum = 0;
  for (std::int64_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

int Level::Peak(std::int64_t from, std::int64_t count) const {
  int peak = 0;
  for (std::int64_t i = from; i < from + count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

double Level::Tone(double frequency, int sampleRate, std::int64_t from, std::int64_t count) const {
  std::complex<double> sum;
  for (std::int64_t i = from; i < from + count; ++i)
    sum += double(samples[i]) * std::polar(1.0, -2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate);
  return 2 * std::abs(sum) / static_cast<double>(count);
}

std::int64_t Level::FirstLoud(double threshold, std::int64_t from) const {
  const auto size = static_cast<std::int64_t>(samples.size());
  for (std::int64_t at = from; at + window <= size; at += window)
    if (Rms(at, window) > threshold) return at;
  return -1;
}

std::int64_t Level::FirstQuiet(double threshold, std::int64_t from) const {
  const auto size = static_cast<std::int64_t>(samples.size());
  for (std::int64_t at = from; at + window <= size; at += window)
    if (Rms(at, window) < threshold) return at;
  return -1;
}

}  // namespace sound_test

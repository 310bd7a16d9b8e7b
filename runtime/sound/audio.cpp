#include "runtime/sound/audio.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>

#include "runtime/clock.h"
#include "runtime/sound/audio_engine.h"

namespace rt {
namespace {

// The device stands once nothing has played for this long: long enough that a sound after a
// short pause finds it running, short enough that the program is soon idle.
constexpr Millis kQuietBeforeStanding = 2000;

constexpr const char* kModuleName = "liblearnbox_sound.so";

std::string ExecutableFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string executable(path, static_cast<std::size_t>(length));
  return executable.substr(0, executable.rfind('/'));
}

// The module is looked for where the installation puts it, beside the executable's folder,
// then where the build made it. It is loaded once and stays for the rest of the run.
OpenAudioEngineFunction EngineOpener() {
  static const OpenAudioEngineFunction opener = [] {
    for (const std::string& path : {ExecutableFolder() + "/../lib/learnbox/" + kModuleName,
                                    std::string(LEARNBOX_SOUND_MODULE_BUILT)}) {
      if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
        return reinterpret_cast<OpenAudioEngineFunction>(dlsym(module, kOpenAudioEngineName));
    }
    return OpenAudioEngineFunction{nullptr};
  }();
  return opener;
}

bool sessionOpen = false;
std::unique_ptr<AudioEngine> engine;
Clock::TaskId quietCheck = 0;

void LookAgainLater();

// Looks, a quiet spell after the last sound, beep or song, whether the device may stand.
// Without an event loop nothing would look; the device then simply runs on.
void StandWhenQuiet() {
  quietCheck = 0;
  if (engine && !engine->StandIfQuietFor(kQuietBeforeStanding)) LookAgainLater();
}

void LookAgainLater() {
  Clock& clock = Clock::Instance();
  if (!clock.IsManual() && QCoreApplication::instance() == nullptr) return;
  clock.Cancel(quietCheck);
  quietCheck = clock.Schedule(clock.Now() + kQuietBeforeStanding, StandWhenQuiet);
}

void RunWhilePlaying() {
  if (engine->RunIfPlaying()) LookAgainLater();
}

}  // namespace

AudioSession::AudioSession() {
  if (sessionOpen) return;
  sessionOpen = owns_ = true;
  if (OpenAudioEngineFunction open = EngineOpener()) engine.reset(open());
}

AudioSession::~AudioSession() {
  if (!owns_) return;
  Clock::Instance().Cancel(quietCheck);
  quietCheck = 0;
  engine.reset();
  sessionOpen = false;
}

AudioStatus CurrentAudioStatus() { return engine ? engine->Status() : AudioStatus{}; }

void PlayAudio(std::span<const std::uint8_t> data, bool loop) {
  if (!engine) return;
  engine->Play(data, loop);
  RunWhilePlaying();
}

void StopAudio() {
  if (engine) engine->Stop();
}

void AlertBeep() {
  if (!engine) return;
  engine->Beep();
  RunWhilePlaying();
}

}  // namespace rt

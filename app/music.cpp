// Music and help: four built-in songs played in a loop, stop, and the local help page.
#include "app/handlers.h"
#include "app/units.h"
#include "runtime/sound/audio.h"

namespace app {

using namespace rt;

Bytes RewardSong() { return Media("reward_song.mid"); }

void StopMusic() { StopAudio(); }

void PlaySong(Bytes song) { PlayAudio(song, true); }

void OpenHelpPage() { OpenHyperlink(kHelpLink); }

}  // namespace app

#pragma once

namespace rt {

// Keeps what the libraries under the program write on their own off standard error: the
// toolkit's notes about its surroundings, ALSA's about a missing sound card, GLib's from the
// soundfont readers under FluidSynth. Sound that cannot play stays silent, as the program
// promises; only the toolkit's fatal messages still show. Call once, before the toolkit starts.
void QuietLibraries();

}  // namespace rt

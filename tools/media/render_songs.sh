#!/usr/bin/env bash
# Renders each built-in song with FluidSynth and the General MIDI soundfont to a WAV file and
# measures it: the song's own duration (end-of-track mark) and the end of its last note from the
# MIDI file; from the rendering its length, where the sound fades below -60 dB, its peak and RMS.
#
# FluidSynth's fast render keeps going 2 s past the end-of-track mark, and longer while a voice
# still rings, so a rendering of at least duration + 1.9 s shows the player reached the mark.
# Usage: tools/media/render_songs.sh [output folder]   (default: build/rendered-songs)
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/build/rendered-songs}"
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
mkdir -p "$out"

status=0
for song in song1 song2 song3 reward_song; do
  midi="$root/content/media/$song.mid"
  wav="$out/$song.wav"
  fluidsynth -q -ni -g 0.5 -r 44100 -F "$wav" "$soundfont" "$midi" >/dev/null 2>&1
  read -r expected last_note < <(/usr/bin/python3 - "$midi" <<'PY'
import sys, mido
song = mido.MidiFile(sys.argv[1])
tempo = next(m.tempo for m in song.tracks[0] if m.type == "set_tempo")
length, last = 0, 0
for track in song.tracks:
    now = 0
    for message in track:
        now += message.time
        if message.type == "note_off" or (message.type == "note_on" and message.velocity == 0):
            last = max(last, now)
    length = max(length, now)
seconds = tempo / song.ticks_per_beat / 1e6
print(f"{length * seconds:.2f} {last * seconds:.2f}")
PY
)
  rendered=$(soxi -D "$wav")
  sox "$wav" "$out/$song.trimmed.wav" reverse silence 1 0.02 -60d reverse
  audible=$(soxi -D "$out/$song.trimmed.wav")
  rm -f "$out/$song.trimmed.wav"
  stats=$(sox "$wav" -n stat 2>&1)
  peak=$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")
  rms=$(awk '/RMS     amplitude/ {print $3}' <<<"$stats")
  verdict=ok
  if ! awk -v r="$rendered" -v e="$expected" 'BEGIN { exit !(r >= e + 1.9) }'; then
    verdict="STOPPED EARLY"; status=1
  fi
  # the sound ends with the last notes and their release: from 1 s before the last note-off to 1 s
  # plus 3 s of release after the song's duration
  if ! awk -v a="$audible" -v l="$last_note" -v e="$expected" 'BEGIN { exit !(a >= l - 1 && a <= e + 4) }'; then
    verdict="SOUND ENDS AT THE WRONG TIME"; status=1
  fi
  if awk -v p="$peak" 'BEGIN { exit !(p >= 0.99) }'; then verdict="CLIPPED"; status=1; fi
  if awk -v a="$rms" 'BEGIN { exit !(a < 0.01) }'; then verdict="TOO QUIET"; status=1; fi
  printf '%-12s duration %6.2f s (last note ends %6.2f s); rendered %6.2f s, audible to %6.2f s; peak %s, RMS %s: %s\n' \
    "$song" "$expected" "$last_note" "$rendered" "$audible" "$peak" "$rms" "$verdict"
done
exit $status

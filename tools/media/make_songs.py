#!/usr/bin/python3
"""Writes the built-in songs as standard MIDI files from their scores in content/media/songs/.

Each score module names its output file (OUTPUT) and its measures (TRACKS, DIVISION, TEMPO,
LENGTH, and LAST_NOTE_END where the song fixes it) and builds the song with build(); this
tool checks the measures before it writes anything.
"""

import importlib.util
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SCORES = ROOT / "content" / "media" / "songs"
OUTPUT = ROOT / "content" / "media"

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(HERE))


def load(path):
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def check(module, song, song_file):
    problems = []
    if len(song_file.tracks) != module.TRACKS:
        problems.append(f"{len(song_file.tracks)} tracks, not {module.TRACKS}")
    if (song.ppq, song.tempo, song.length) != (module.DIVISION, module.TEMPO, module.LENGTH):
        problems.append(f"division/tempo/length {song.ppq}/{song.tempo}/{song.length}")
    last = getattr(module, "LAST_NOTE_END", None)
    if last is not None and song.last_note_end() != last:
        problems.append(f"last note ends at {song.last_note_end()}, not {last}")
    if problems:
        raise SystemExit(f"{module.OUTPUT}: " + "; ".join(problems))


def main():
    for path in sorted(SCORES.glob("*.py")):
        module = load(path)
        song = module.build()
        song_file = song.midi()
        check(module, song, song_file)
        target = OUTPUT / module.OUTPUT
        song_file.save(str(target))
        seconds = song.length * song.tempo / song.ppq / 1e6
        print(f"{target.name}: {len(song_file.tracks)} tracks, {song.length} ticks, "
              f"last note ends at {song.last_note_end()}, {seconds:.2f} s")


if __name__ == "__main__":
    main()

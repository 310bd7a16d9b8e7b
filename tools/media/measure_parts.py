#!/usr/bin/python3
"""Renders every part of each built-in song alone, with FluidSynth and the soundfont the songs are
made for, and measures the balance: each part's level in each section of the song (RMS in dB
below full scale over the section's time, the way render_songs.sh renders the whole song) and the
correlation of its left and right channels, with the level a mono mix keeps of it.

The sections and the part that carries the tune in each come from the song's score
(content/media/songs/, Song.section); the parts are the tracks of the written .mid file. It
checks what makes the tune carry the song:

* in every section the tune stands at least 3 dB above every other part that plays there;
* every other part that plays there is within 12 dB of the tune (or it is left out);
* every part survives a mono mix: left plus right keeps at least half its power (-3 dB), which an
  almost phase-inverted stereo sample does not.

A part plays in a section when one of its notes starts there.  Exit status 1 when a check fails.
Usage: tools/media/measure_parts.py [song file ...]   (default: every song, e.g. song1.mid)
"""

import concurrent.futures
import math
import pathlib
import subprocess
import sys
import tempfile
import wave

import mido
import numpy

from make_songs import OUTPUT, SCORES, load

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
GAIN = "0.5"  # as render_songs.sh renders the whole song
TUNE_ABOVE_DB = 3.0
WITHIN_DB = 12.0
MONO_KEEPS_DB = -3.0
SILENT_DB = -90.0


def render(midi_path, wav_path):
    subprocess.run(["fluidsynth", "-q", "-ni", "-g", GAIN, "-r", str(RATE), "-F", str(wav_path),
                    SOUNDFONT, str(midi_path)], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    with wave.open(str(wav_path)) as rendered:
        frames = rendered.readframes(rendered.getnframes())
    return numpy.frombuffer(frames, dtype="<i2").reshape(-1, 2).astype(numpy.float64) / 32768.0


def decibels(power):
    return 10 * math.log10(power) if power > 0 else SILENT_DB


def note_starts(track):
    now, starts = 0, []
    for message in track:
        now += message.time
        if message.type == "note_on" and message.velocity > 0:
            starts.append(now)
    return starts


def measure_song(module, workers, folder):
    song = module.build()
    sections = sorted(song.sections, key=lambda s: s[1])
    if not sections or sections[0][1] != 0:
        raise SystemExit(f"{module.OUTPUT}: the score marks no section at tick 0")
    bounds = [s[1] for s in sections[1:]] + [song.length]
    song_file = mido.MidiFile(str(OUTPUT / module.OUTPUT))
    tempo_track, part_tracks = song_file.tracks[0], song_file.tracks[1:]
    seconds_per_tick = song.tempo / song.ppq / 1e6

    def render_part(index):
        alone = mido.MidiFile(type=1, ticks_per_beat=song_file.ticks_per_beat)
        alone.tracks.extend([tempo_track, part_tracks[index]])
        midi_path = pathlib.Path(folder) / f"{pathlib.Path(module.OUTPUT).stem}-{index}.mid"
        alone.save(str(midi_path))
        return render(midi_path, midi_path.with_suffix(".wav"))

    renders = list(workers.map(render_part, range(len(part_tracks))))
    rows = []
    for track, samples in zip(part_tracks, renders):
        name = next((m.name for m in track if m.type == "track_name"), "?")
        starts = note_starts(track)
        levels = []
        for (_, start, _), end in zip(sections, bounds):
            plays = any(start <= tick < end for tick in starts)
            first, last = (round(tick * seconds_per_tick * RATE) for tick in (start, end))
            span = samples[first:last]
            power = float(numpy.mean(span ** 2)) if len(span) else 0.0
            levels.append(decibels(power) if plays else None)
        left, right = samples[:, 0], samples[:, 1]
        left_power, right_power = float(numpy.sum(left ** 2)), float(numpy.sum(right ** 2))
        cross = float(numpy.sum(left * right))
        correlation = cross / math.sqrt(left_power * right_power) if left_power * right_power else 0.0
        # the power of (L+R)/2 against that of the stereo pair, (L²+R²)/2
        both = left_power + right_power
        mono_keeps = decibels((1 + 2 * cross / both) / 2) if both else SILENT_DB
        rows.append((name, levels, correlation, mono_keeps))
    return song, sections, rows


def check(sections, rows):
    problems = []
    by_name = {row[0]: row for row in rows}
    for column, (section, _, tune_name) in enumerate(sections):
        tune_level = by_name[tune_name][1][column] if tune_name in by_name else None
        if tune_level is None:
            problems.append(f"{section}: the tune ({tune_name}) does not play")
            continue
        for name, levels, _, _ in rows:
            level = levels[column]
            if name == tune_name or level is None:
                continue
            if level > tune_level - TUNE_ABOVE_DB:
                problems.append(f"{section}: {name} at {level:.1f} dB is not {TUNE_ABOVE_DB:.0f} dB under "
                                f"the tune ({tune_level:.1f} dB)")
            if level < tune_level - WITHIN_DB:
                problems.append(f"{section}: {name} at {level:.1f} dB lies more than {WITHIN_DB:.0f} dB "
                                f"under the tune ({tune_level:.1f} dB)")
    for name, _, correlation, mono_keeps in rows:
        if mono_keeps < MONO_KEEPS_DB:
            problems.append(f"{name}: left/right correlation {correlation:+.2f}, a mono mix keeps "
                            f"{mono_keeps:.1f} dB of it")
    return problems


def report(module, song, sections, rows):
    title = (module.__doc__ or module.OUTPUT).split()[0]
    print(f"{title} ({module.OUTPUT}): level in dB per section, * the tune; '-' the part is silent there")
    width = max(len(row[0]) for row in rows)
    names = [s[0] for s in sections]
    cells = [max(7, len(n) + 1) for n in names]
    print(" " * width + "".join(f"{n:>{w}}" for n, w in zip(names, cells)) + "    L/R  mono")
    for name, levels, correlation, mono_keeps in rows:
        line = f"{name:<{width}}"
        for (_, _, tune_name), level, w in zip(sections, levels, cells):
            text = "-" if level is None else f"{level:.1f}" + ("*" if name == tune_name else " ")
            line += f"{text:>{w}}"
        print(f"{line}  {correlation:+.2f} {mono_keeps:5.1f}")


def main():
    wanted = set(sys.argv[1:])
    modules = [load(path) for path in sorted(SCORES.glob("*.py"))]
    modules = [m for m in modules if not wanted or m.OUTPUT in wanted]
    status = 0
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(6) as workers:
        for module in modules:
            song, sections, rows = measure_song(module, workers, folder)
            report(module, song, sections, rows)
            problems = check(sections, rows)
            for problem in problems:
                print(f"  FAILS {problem}")
            print(f"  {'balance ok' if not problems else f'{len(problems)} problems'}\n")
            status |= bool(problems)
    sys.exit(status)


if __name__ == "__main__":
    main()

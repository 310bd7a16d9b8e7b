"""A small score language for the built-in songs, and its writer to standard MIDI files.

Melodies are written as text, one token per note:

    E5:4 D5 C5:8 D5 | E5:2 _:4 r:4 | C4+E4+G4:2.

* a pitch is a letter, an optional # or b and an octave (C4 is middle C, MIDI 60);
  several pitches joined by + sound together; r is a rest;
* :N gives the duration as a fraction of a whole note (1, 2, 4, 8, 16), '.' dots it,
  't' makes it a triplet; a token without a duration keeps the one before;
* _ holds the notes before it for the duration given (a tie);
* | is a bar line: the parser checks that every bar is full;
* a trailing ! accents the note.

Chord charts are written the same way, one or more chord symbols per bar
("Em | Am B7 | C/G"), and accompaniment patterns turn them into bass lines, comping
and arpeggios.  Everything is deterministic: the same sources give the same bytes.
"""

import re

import mido

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9),
    "sus4": (0, 5, 7),
    "sus2": (0, 2, 7),
    "add9": (0, 4, 7, 14),
    "9": (0, 4, 7, 10, 14),
}

DRUM_CHANNEL = 9


def pitch_number(name):
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not match:
        raise ValueError(f"not a pitch: {name!r}")
    letter, accidental, octave = match.groups()
    value = NOTE_OFFSETS[letter] + {"": 0, "#": 1, "b": -1}[accidental]
    return 12 * (int(octave) + 1) + value


def pitch_class(name):
    match = re.fullmatch(r"([A-G])([#b]?)", name)
    if not match:
        raise ValueError(f"not a note name: {name!r}")
    letter, accidental = match.groups()
    return (NOTE_OFFSETS[letter] + {"": 0, "#": 1, "b": -1}[accidental]) % 12


class Note:
    __slots__ = ("start", "length", "pitch", "velocity")

    def __init__(self, start, length, pitch, velocity):
        self.start, self.length, self.pitch, self.velocity = start, length, pitch, velocity

    @property
    def end(self):
        return self.start + self.length


def duration_ticks(text, ppq):
    match = re.fullmatch(r"(1|2|4|8|16|32)(\.?)(t?)", text)
    if not match:
        raise ValueError(f"not a duration: {text!r}")
    denominator, dot, triplet = match.groups()
    ticks = ppq * 4 // int(denominator)
    if dot:
        ticks += ticks // 2
    if triplet:
        if ticks * 2 % 3:
            raise ValueError(f"triplet {text!r} does not divide {ppq} ticks per quarter")
        ticks = ticks * 2 // 3
    return ticks


def melody(text, ppq, bar, velocity=90, accent=18):
    """Parses a melody line into notes starting at tick 0; returns (notes, total ticks)."""
    notes, held = [], []
    position, length, bar_start = 0, ppq, 0
    for token in text.split():
        if token == "|":
            if position - bar_start != bar:
                raise ValueError(f"bar ending at tick {position} holds {position - bar_start} ticks, not {bar}")
            bar_start = position
            continue
        accented = token.endswith("!")
        token = token.rstrip("!")
        name, _, duration = token.partition(":")
        if duration:
            length = duration_ticks(duration, ppq)
        if name == "_":
            for note in held:
                note.length += length
        elif name == "r":
            held = []
        else:
            loudness = min(127, velocity + (accent if accented else 0))
            held = [Note(position, length, pitch_number(p), loudness) for p in name.split("+")]
            notes.extend(held)
        position += length
    return notes, position


def sung(lines):
    """Joins the lines of a sung tune.  Each line is (notes, words): the words are written under the
    notes, one syllable per note, with the same bar lines; a tie or a rest takes no syllable.
    Checks bar by bar that the syllables and the notes agree and returns the notes as one text."""
    for notes, words in lines:
        notes_per_bar = [sum(1 for token in bar.split() if token.rstrip("!").partition(":")[0] not in ("_", "r"))
                         for bar in notes.split("|")]
        syllables_per_bar = [len(bar.split()) for bar in words.split("|")]
        if notes_per_bar != syllables_per_bar:
            raise ValueError(f"{' '.join(words.split())!r}: {syllables_per_bar} syllables per bar "
                             f"under {notes_per_bar} notes")
    return " ".join(notes for notes, _ in lines)


class Chord:
    __slots__ = ("start", "length", "root", "tones", "bass")

    def __init__(self, start, length, root, tones, bass):
        self.start, self.length, self.root, self.tones, self.bass = start, length, root, tones, bass


def parse_chord(symbol):
    match = re.fullmatch(r"([A-G][#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?", symbol)
    if not match or match.group(2) not in CHORD_QUALITIES:
        raise ValueError(f"not a chord: {symbol!r}")
    root_name, quality, bass_name = match.groups()
    root = pitch_class(root_name)
    tones = [(root + step) % 12 for step in CHORD_QUALITIES[quality]]
    bass = pitch_class(bass_name) if bass_name else root
    return root, tones, bass


def chord_chart(text, bar):
    """Parses "C | F G7 | ..." into chords; the chords of one bar share it evenly."""
    chords, position = [], 0
    for bar_text in text.split("|"):
        symbols = bar_text.split()
        if not symbols:
            continue
        if bar % len(symbols):
            raise ValueError(f"{len(symbols)} chords do not share a bar of {bar} ticks")
        share = bar // len(symbols)
        for symbol in symbols:
            chords.append(Chord(position, share, *parse_chord(symbol)))
            position += share
    return chords, position


def nearest(pitch_class_value, around):
    """The pitch of the given class closest to `around` (ties go down)."""
    base = around - (around - pitch_class_value) % 12
    return base if around - base <= 6 else base + 12


def voicing(chord, low, size=3):
    """A close voicing of the chord with its lowest tone at or above `low`."""
    pitches = sorted(low + (tone - low) % 12 for tone in chord.tones)
    while len(pitches) < size:
        pitches.append(pitches[len(pitches) - len(chord.tones)] + 12)
    return pitches[:size]


def bass_line(chords, pattern, ppq, octave_pitch, velocity=92):
    """pattern: (beat, beats, degree) tuples; degree 'root' (the bass note of a slash chord),
    'fifth' or 'third', each taken close above the root."""
    notes = []
    for chord in chords:
        root = nearest(chord.bass, octave_pitch)
        for beat, beats, degree in pattern:
            start = round(beat * ppq)
            if start >= chord.length:
                continue
            length = min(round(beats * ppq), chord.length - start)
            if degree == "fifth":
                fifth = [t for t in chord.tones if (t - chord.root) % 12 in (6, 7, 8)]
                pitch = nearest(fifth[0], root + 7) if fifth else root + 7
                pitch = pitch - 12 if pitch - root > 9 else pitch
            elif degree == "third":
                third = [t for t in chord.tones if (t - chord.root) % 12 in (3, 4)]
                pitch = nearest(third[0], root + 4) if third else root + 4
            else:
                pitch = root
            notes.append(Note(chord.start + start, length, pitch, velocity if start == 0 else velocity - 10))
    return notes


def comp(chords, pattern, ppq, low, size=3, velocity=70):
    """Block chords: pattern holds (beat, beats) hits within each chord."""
    notes = []
    for chord in chords:
        pitches = voicing(chord, low, size)
        for beat, beats in pattern:
            start = round(beat * ppq)
            if start >= chord.length:
                continue
            length = min(round(beats * ppq), chord.length - start)
            for pitch in pitches:
                notes.append(Note(chord.start + start, length, pitch, velocity))
    return notes


def arpeggio(chords, ppq, step_beats, order, low, hold_beats=None, velocity=64, count=None):
    """Broken chords: `order` indexes the tones of a voicing spanning three octaves; `count`
    limits the notes per chord (a single sweep) where the chord lasts longer."""
    notes, step = [], round(step_beats * ppq)
    hold = round((hold_beats or step_beats) * ppq)
    for chord in chords:
        base = voicing(chord, low, len(chord.tones))
        tones = base + [p + 12 for p in base] + [p + 24 for p in base]
        for index, position in enumerate(range(0, chord.length, step)):
            if count is not None and index >= count:
                break
            pitch = tones[order[index % len(order)]]
            notes.append(Note(chord.start + position, min(hold, chord.length - position), pitch,
                              velocity + (6 if position == 0 else 0)))
    return notes


def drum_grid(rows, ppq, steps_per_beat, bars, bar_beats):
    """rows: {drum note: "x..o...."} per bar; x loud, o soft, . nothing; repeated for `bars` bars."""
    notes, step = [], ppq // steps_per_beat
    for pitch, pattern in rows.items():
        pattern = pattern.replace(" ", "")
        if len(pattern) != steps_per_beat * bar_beats:
            raise ValueError(f"drum row {pattern!r} does not fill a bar")
        for bar_index in range(bars):
            for index, mark in enumerate(pattern):
                if mark in "xo":
                    notes.append(Note((bar_index * bar_beats * steps_per_beat + index) * step, step,
                                      pitch, 96 if mark == "x" else 60))
    return notes


def shifted(notes, ticks, velocity_scale=1.0, transpose=0):
    return [Note(n.start + ticks, n.length, n.pitch + transpose,
                 max(1, min(127, round(n.velocity * velocity_scale)))) for n in notes]


class Part:
    def __init__(self, name, program, channel, volume=100, pan=64, reverb=40, chorus=0):
        self.name, self.program, self.channel = name, program, channel
        self.volume, self.pan, self.reverb, self.chorus = volume, pan, reverb, chorus
        self.notes = []

    def add(self, notes, at=0, **changes):
        self.notes.extend(shifted(notes, at, **changes))
        return self


class Song:
    def __init__(self, ppq, tempo, length):
        self.ppq, self.tempo, self.length = ppq, tempo, length
        self.parts = []
        self.sections = []  # (name, start tick, name of the part that carries the tune)

    def part(self, *args, **kwargs):
        part = Part(*args, **kwargs)
        self.parts.append(part)
        return part

    def section(self, name, at, tune):
        """Marks where a section starts and which part carries the tune in it; the balance
        measure (measure_parts.py) compares the other parts with that one."""
        self.sections.append((name, at, tune.name))

    def last_note_end(self):
        return max(n.end for p in self.parts for n in p.notes)

    def midi(self):
        """The song as a format 1 file: a tempo track, then one track per part."""
        song_file = mido.MidiFile(type=1, ticks_per_beat=self.ppq)
        tempo_track = mido.MidiTrack()
        tempo_track.append(mido.MetaMessage("set_tempo", tempo=self.tempo, time=0))
        tempo_track.append(mido.MetaMessage("end_of_track", time=self.length))
        song_file.tracks.append(tempo_track)
        for part in self.parts:
            song_file.tracks.append(self._track(part))
        return song_file

    def _track(self, part):
        channel = part.channel
        events = []  # (tick, order, message); note-offs sort before note-ons at one tick
        merged = {}
        for note in part.notes:  # two notes of one key starting together become one
            key = (note.start, note.pitch)
            other = merged.get(key)
            if other is None or note.length > other.length:
                merged[key] = Note(note.start, note.length, note.pitch,
                                   max(note.velocity, other.velocity if other else 0))
        notes = sorted(merged.values(), key=lambda n: (n.start, n.pitch))
        for index, note in enumerate(notes):
            end = note.end
            for later in notes[index + 1:]:
                if later.start >= end:
                    break
                if later.pitch == note.pitch and later.start > note.start:
                    end = later.start  # the same key cannot sound twice on one channel
                    break
            if note.start >= self.length or end > self.length:
                raise ValueError(f"{part.name}: note at tick {note.start} runs past the song's end")
            if end <= note.start:
                continue
            events.append((note.start, 1, mido.Message("note_on", channel=channel, note=note.pitch,
                                                        velocity=note.velocity)))
            events.append((end, 0, mido.Message("note_off", channel=channel, note=note.pitch, velocity=0)))
        track = mido.MidiTrack()
        track.append(mido.MetaMessage("track_name", name=part.name, time=0))
        if channel != DRUM_CHANNEL:
            track.append(mido.Message("program_change", channel=channel, program=part.program, time=0))
        for control, value in ((7, part.volume), (10, part.pan), (91, part.reverb), (93, part.chorus)):
            track.append(mido.Message("control_change", channel=channel, control=control, value=value, time=0))
        now = 0
        for tick, _, message in sorted(events, key=lambda e: (e[0], e[1], e[2].note)):
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.MetaMessage("end_of_track", time=self.length - now))
        return track

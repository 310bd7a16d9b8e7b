"""无题 — the reward and eye-rest music: an original calm piece in F major at 81 quarter notes a
minute, for flute, cello, piano, harp, strings, choir, bass, celesta, vibraphone and horn.

Two bars of arpeggios, the tune on the flute, the tune again higher with the cello answering,
two bars of farewell and a long last chord; after a breath of silence the loop begins again with
the arpeggios."""

from score import (Chord, Note, Song, arpeggio, bass_line, chord_chart, comp, melody, parse_chord,
                   pitch_number)

OUTPUT = "reward_song.mid"
TRACKS, DIVISION, TEMPO, LENGTH = 11, 384, 740740, 33032
LAST_NOTE_END = 31240

PPQ = DIVISION
BAR = 4 * PPQ
FINAL_BAR = 19 * BAR
FINAL_LENGTH = LAST_NOTE_END - FINAL_BAR  # the last chord rings a little past bar 20

CHORDS = """
F | Bb |
F | Dm | Gm | C | Dm | Bb C | F C7 | F |
F | Dm C | Bb | C | Dm | Bb C | F C7 | F |
Bb |
"""

TUNE = """
A4:4 C5 F5:4. E5:8 | D5:2 C5:2 | Bb4:4 D5 G5:4. F5:8 | E5:1 |
F5:4 E5 D5 C5 | Bb4:4 A4 G4:2 | A4:4 Bb4 C5:4. Bb4:8 | A4:1 |
"""

TUNE_HIGHER = """
A4:4 C5 F5:4. G5:8 | A5:2 G5:2 | F5:4 D5 Bb5:4. A5:8 | G5:1 |
A5:4 G5 F5 D5 | C5:4 Bb4 A4 G4 | A4:4 C5 G4:4. F4:8 | F4:1 |
"""

CELLO_ANSWER = """
C4:2 A3:2 | F3:2 G3:2 | F3:2 D3:2 | E3:2 G3:2 |
F3:2 A3:2 | D3:2 E3:2 | C3:2 Bb3:2 | A3:1 |
"""

FAREWELL = "C5:2 Bb4:4 G4:4 |"
CELESTA_MOTIF = "C6:4 A5 F5 C5 | D6:4 Bb5 F5 D5 |"


def build():
    song = Song(PPQ, TEMPO, LENGTH)
    chords, chart_ticks = chord_chart(CHORDS, BAR)
    assert chart_ticks == FINAL_BAR
    last = Chord(FINAL_BAR, FINAL_LENGTH, *parse_chord("F"))
    tune_at, higher_at, farewell_at = 2 * BAR, 10 * BAR, 18 * BAR
    tune = melody(TUNE, PPQ, BAR, velocity=88)[0]
    higher = melody(TUNE_HIGHER, PPQ, BAR, velocity=90)[0]
    in_tune = [c for c in chords if tune_at <= c.start < higher_at]
    in_higher = [c for c in chords if c.start >= higher_at]

    flute = song.part("Melody: flute", program=73, channel=0, volume=100, pan=60, reverb=70)
    flute.add(tune, at=tune_at).add(higher, at=higher_at)
    flute.add(melody(FAREWELL, PPQ, BAR, velocity=84)[0], at=farewell_at)
    flute.add(held_note("A4", 84), at=FINAL_BAR)

    cello = song.part("Counter-melody: cello", program=42, channel=1, volume=88, pan=44, reverb=70)
    cello.add(melody(CELLO_ANSWER, PPQ, BAR, velocity=62)[0], at=higher_at)
    cello.add(bass_line([chords[-1]], [(0, 4, "root")], PPQ, 46, velocity=56))
    cello.add(bass_line([last], [(0, 8, "root")], PPQ, 46, velocity=54))

    piano = song.part("Arpeggios: piano", program=0, channel=2, volume=92, pan=70, reverb=70)
    piano.add(arpeggio(chords, PPQ, 0.5, [0, 1, 2, 4, 5, 4, 2, 1], 53, hold_beats=1, velocity=76))
    piano.add(comp([last], [(0, 8)], PPQ, 53, size=4, velocity=82))

    harp = song.part("Arpeggios: harp", program=46, channel=3, volume=78, pan=90, reverb=75)
    sweep = list(range(8))
    harp.add(arpeggio(chords[0::2], PPQ, 0.25, sweep, 60, hold_beats=2, velocity=62, count=8))
    harp.add(arpeggio([last], PPQ, 0.25, sweep, 60, hold_beats=FINAL_LENGTH / PPQ, velocity=60, count=8))

    # slow strings: the string ensemble's stereo sample is nearly phase-inverted and vanishes in mono
    strings = song.part("Chords: strings", program=49, channel=4, volume=110, pan=34, reverb=80)
    strings.add(comp(chords[:2] + in_tune, [(0, 4)], PPQ, 53, size=4, velocity=42))
    strings.add(comp(in_higher + [last], [(0, 8)], PPQ, 53, size=4, velocity=48))

    choir = song.part("Chords: choir", program=52, channel=5, volume=64, pan=96, reverb=85)
    choir.add(comp(in_higher + [last], [(0, 8)], PPQ, 60, size=3, velocity=70))

    bass = song.part("Bass: acoustic bass", program=32, channel=6, volume=84, pan=64, reverb=40)
    bass.add(bass_line(chords[2:], [(0, 2, "root"), (2, 2, "fifth")], PPQ, 36, velocity=92))
    bass.add(bass_line([last], [(0, 8, "root")], PPQ, 36, velocity=90))

    celesta = song.part("Bells: celesta", program=8, channel=7, volume=120, pan=80, reverb=80)
    motif = melody(CELESTA_MOTIF, PPQ, BAR, velocity=100)[0]
    celesta.add(motif).add(motif[:4], at=farewell_at, velocity_scale=0.72)
    celesta.add(held_note("F6", 80), at=FINAL_BAR)

    vibraphone = song.part("Chords: vibraphone", program=11, channel=8, volume=100, pan=24, reverb=75)
    vibraphone.add(comp(in_tune, [(0, 2), (2, 2)], PPQ, 65, size=2, velocity=53))

    horn = song.part("Long notes: French horn", program=60, channel=10, volume=62, pan=50, reverb=80)
    horn.add(comp(in_higher + [last], [(0, 8)], PPQ, 55, size=1, velocity=73))

    # the celesta's motif leads the opening arpeggios; the flute has the tune from then on
    song.section("arpeggios", 0, celesta)
    song.section("tune", tune_at, flute)
    song.section("tune higher", higher_at, flute)
    song.section("farewell", farewell_at, flute)
    song.section("last chord", FINAL_BAR, flute)
    return song



def held_note(pitch, velocity):
    """One note from the last bar to the end of the last chord."""
    return [Note(0, FINAL_LENGTH, pitch_number(pitch), velocity)]

"""山楂树 — an original lyrical waltz in the manner of a Russian folk-style song, in E minor with
a chorus in G major, for violin, flute, bass, accordion and slow strings.

Intro (flute), verse and chorus (violin, the flute answering in the chorus), interlude (flute),
verse, chorus, a last chorus with the strings, and a coda that settles on E minor; the loop
starts again with the intro."""

from score import Chord, Song, bass_line, chord_chart, comp, melody

OUTPUT = "song2.mid"
TRACKS, DIVISION, TEMPO, LENGTH = 6, 96, 384000, 29286

PPQ = DIVISION
BAR = 3 * PPQ

INTRO = """
B4:4 E5 G5 | F#5:2 E5:4 | D#5:2 E5:4 | B4:2. |
C5:4 B4 A4 | B4:2 A4:4 | G4:2 F#4:4 | E4:2. |
"""
INTRO_CHORDS = "Em | B7 | B7 | Em | Am | B7 | Em | Em |"

VERSE = """
E4:4 G4 B4 | E5:2 D5:4 | C5:4 B4 A4 | B4:2. |
A4:4 B4 C5 | D5:2 C5:4 | B4:4 A4 G4 | F#4:2. |
E4:4 G4 B4 | E5:2 F#5:4 | G5:4 F#5 E5 | B4:2. |
C5:4 B4 A4 | B4:2 A4:4 | G4:2 F#4:4 | E4:2. |
"""
VERSE_CHORDS = """
Em | Em | Am | Em | Am | D | G | B7 |
Em | Em | C | Em | Am | B7 | Em | Em |
"""

CHORUS = """
D5:2 G5:4 | G5:2 F#5:4 | E5:4 D5 C5 | D5:2. |
B4:2 E5:4 | D5:2 C5:4 | B4:4 A4 B4 | A4:2. |
D5:2 G5:4 | B5:2 A5:4 | G5:4 F#5 E5 | D5:2. |
C5:4 E5 C5 | B4:4 G4 E4 | F#4:2 D#4:4 | E4:2. |
"""
CHORUS_ANSWER = """
B4:2. | B4:2 A4:4 | G4:2. | B4:2. |
G4:2. | A4:2. | F#4:2 A4:4 | F#4:2. |
B4:2. | D5:2 C5:4 | E5:2. | B4:2. |
A4:2. | G4:2. | B4:2 A4:4 | G4:2. |
"""
CHORUS_CHORDS = """
G | G | C | G | Em | Am | D | D7 |
G | G | C | G | Am | Em | B7 | Em |
"""

CODA = "E5:4 D5 B4 | C5:4 B4 A4 | B4:2 D#4:4 | E4:2. | _:2. |"
CODA_CHORDS = "Em | Am | B7 | Em | Em |"


def build():
    song = Song(PPQ, TEMPO, LENGTH)
    violin = song.part("Melody: violin", program=40, channel=0, volume=104, pan=54, reverb=55)
    flute = song.part("Counter-melody: flute", program=73, channel=1, volume=92, pan=78, reverb=55)
    bass = song.part("Bass: acoustic bass", program=32, channel=2, volume=96, pan=64, reverb=25)
    accordion = song.part("Chords: accordion", program=21, channel=3, volume=108, pan=44, reverb=40)
    # slow strings: the string ensemble's stereo sample is nearly phase-inverted and vanishes in mono
    strings = song.part("Chords: strings", program=49, channel=4, volume=96, pan=80, reverb=70)

    intro, intro_ticks = melody(INTRO, PPQ, BAR)
    verse, verse_ticks = melody(VERSE, PPQ, BAR)
    chorus, chorus_ticks = melody(CHORUS, PPQ, BAR)
    answer, _ = melody(CHORUS_ANSWER, PPQ, BAR, velocity=72)
    coda, _ = melody(CODA, PPQ, BAR)

    position = 0
    sections = [("intro", intro_ticks), ("verse", verse_ticks), ("chorus", chorus_ticks),
                ("interlude", intro_ticks), ("verse", verse_ticks), ("chorus", chorus_ticks),
                ("last chorus", chorus_ticks), ("coda", 5 * BAR)]
    for name, ticks in sections:
        at = position
        song.section(name, at, flute if name in ("intro", "interlude") else violin)
        if name in ("intro", "interlude"):
            flute.add(intro, at=at, transpose=12 if name == "interlude" else 0)
            chart = INTRO_CHORDS
        elif name == "verse":
            violin.add(verse, at=at)
            chart = VERSE_CHORDS
        elif name in ("chorus", "last chorus"):
            violin.add(chorus, at=at, velocity_scale=1.08 if name == "last chorus" else 1.0)
            flute.add(answer, at=at, transpose=12 if name == "last chorus" else 0)
            chart = CHORUS_CHORDS
        else:
            violin.add(coda, at=at)
            flute.add(coda, at=at, transpose=12, velocity_scale=0.7)
            chart = CODA_CHORDS
        chords, chart_ticks = chord_chart(chart, BAR)
        assert chart_ticks == ticks, name
        # the coda holds its last two bars of E minor; every other section keeps the waltz going
        moving, held = (chords[:-2], chords[-2:]) if name == "coda" else (chords, [])
        bass.add(bass_line(moving[0::2], [(0, 1, "root")], PPQ, 40), at=at)
        bass.add(bass_line(moving[1::2], [(0, 1, "fifth")], PPQ, 40), at=at)
        accordion.add(comp(moving, [(1, 0.7), (2, 0.7)], PPQ, 59, velocity=56), at=at)
        if held:
            first = held[0]
            held = [Chord(first.start, 2 * BAR, first.root, first.tones, first.bass)]
            bass.add(bass_line(held, [(0, 6, "root")], PPQ, 40), at=at)
            accordion.add(comp(held, [(0, 3)], PPQ, 59, velocity=52), at=at)
            strings.add(comp(moving, [(0, 3)], PPQ, 52, size=4, velocity=60), at=at)
            strings.add(comp(held, [(0, 6)], PPQ, 52, size=4, velocity=58), at=at)
            assert first.start + 2 * BAR == ticks
        elif name in ("chorus", "last chorus", "interlude"):
            strings.add(comp(chords, [(0, 3)], PPQ, 52, size=4,
                             velocity=66 if name == "last chorus" else 54), at=at)
        position += ticks
    assert position == 101 * BAR
    return song

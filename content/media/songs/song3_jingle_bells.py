"""铃儿响叮当 — Jingle Bells (J. L. Pierpont, 1857), arranged for flute, glockenspiel, piano and
sleigh-bell percussion, in G major.  One bar of bells, the verse, the chorus; the bells bar
leads the loop back into the verse."""

from score import DRUM_CHANNEL, Song, bass_line, chord_chart, comp, drum_grid, melody

OUTPUT = "song3.mid"
TRACKS, DIVISION, TEMPO, LENGTH = 5, 96, 596000, 12809

PPQ = DIVISION
BAR = 4 * PPQ

VERSE = """
D4:4 B4 A4 G4 | D4:2. D4:8 D4 | D4:4 B4 A4 G4 | E4:1 |
E4:4 C5 B4 A4 | F#4:1 | D5:4 D5 C5 A4 | B4:1 |
D4:4 B4 A4 G4 | D4:1 | D4:4 B4 A4 G4 | E4:2. E4:4 |
E4:4 C5 B4 A4 | D5:4 D5 D5 D5 | E5:4 D5 C5 A4 | G4:2. D4:4 |
"""

CHORUS = """
B4:4! B4 B4:2 | B4:4! B4 B4:2 | B4:4! D5 G4:4. A4:8 | B4:1 |
C5:4! C5 C5:4. C5:8 | C5:4 B4 B4 B4:8 B4 | B4:4 A4 A4 B4 | A4:2 D5:2 |
B4:4! B4 B4:2 | B4:4! B4 B4:2 | B4:4! D5 G4:4. A4:8 | B4:1 |
C5:4! C5 C5:4. C5:8 | C5:4 B4 B4 B4:8 B4 | D5:4 D5 C5 A4 | G4:1 |
"""

VERSE_FILLS = """
r:1 | r:2 G5:8 A5 B5 D6 | r:1 | r:2 C6:8 B5 A5 G5 |
r:1 | r:2 F#5:8 A5 D6 C6 | r:1 | r:2 G5:8 B5 D6 B5 |
r:1 | r:2 G5:8 A5 B5 D6 | r:1 | r:2 E5:8 G5 C6 G5 |
r:1 | r:1 | r:1 | r:2 B5:4 D6 |
"""

INTRO_BELLS = "D5:8 F#5 A5 C6 D6:2 |"

CHORDS = """
D7 |
G | G | G | C | Am | D7 | D7 | G | G | G | G | C | Am | D7 | D7 | G |
G | G | G | G | C | G | A7 | D7 | G | G | G | G | C | G | D7 | G |
"""

BELLS_ONLY = {54: "xoxo xoxo", 81: "x... ...."}
VERSE_GROOVE = {54: "xoxo xoxo", 36: "x... x...", 42: "..o. ..o."}
CHORUS_GROOVE = {54: "xoxo xoxo", 36: "x... x...", 38: "..x. ..x."}


def build():
    song = Song(PPQ, TEMPO, LENGTH)
    verse, verse_ticks = melody(VERSE, PPQ, BAR)
    chorus, chorus_ticks = melody(CHORUS, PPQ, BAR)
    verse_at, chorus_at = BAR, BAR + verse_ticks

    lead = song.part("Melody: flute", program=73, channel=0, volume=100, pan=58, reverb=50)
    lead.add(verse, at=verse_at).add(chorus, at=chorus_at)

    bells = song.part("Counter-melody: glockenspiel", program=9, channel=1, volume=127, pan=84, reverb=60)
    bells.add(melody(INTRO_BELLS, PPQ, BAR, velocity=120)[0])
    bells.add(melody(VERSE_FILLS, PPQ, BAR, velocity=120)[0], at=verse_at)
    bells.add(chorus, at=chorus_at, transpose=12, velocity_scale=1.2)

    song.section("bells", 0, bells)
    song.section("verse", verse_at, lead)
    song.section("chorus", chorus_at, lead)

    chords, chart_ticks = chord_chart(CHORDS, BAR)
    assert chart_ticks == chorus_at + chorus_ticks
    *playing, last = chords
    piano = song.part("Bass and chords: piano", program=0, channel=2, volume=104, pan=64, reverb=45)
    piano.add(bass_line(playing, [(0, 1, "root"), (2, 1, "fifth")], PPQ, 43, velocity=84))
    piano.add(comp(playing, [(1, 0.8), (3, 0.8)], PPQ, 55, velocity=62))
    piano.add(bass_line([last], [(0, 4, "root")], PPQ, 43, velocity=84))
    piano.add(comp([last], [(0, 4)], PPQ, 55, velocity=66))

    drums = song.part("Drums and sleigh bells", program=0, channel=DRUM_CHANNEL, volume=110, pan=70, reverb=35)
    drums.add(drum_grid(BELLS_ONLY, PPQ, 2, 1, 4), velocity_scale=0.8)
    drums.add(drum_grid(VERSE_GROOVE, PPQ, 2, 16, 4), at=verse_at, velocity_scale=0.75)
    drums.add(drum_grid(CHORUS_GROOVE, PPQ, 2, 15, 4), at=chorus_at, velocity_scale=0.8)
    drums.add(drum_grid({54: "x...", 81: "x..."}, PPQ, 1, 1, 4), at=chorus_at + chorus_ticks - BAR,
              velocity_scale=0.8)
    return song

"""哎哟妈妈 — "Ayo Mama", a traditional folk song of Ambon (Maluku, Indonesia), arranged in C major
for flute, marimba, bass, nylon guitar and hand percussion.

Intro (marimba), verse ("Ayam hitam telurnya putih ..."), chorus ("Ayo mama, jangan mama marah
beta ..."), the chorus again with the marimba on the tune and the flute below it, and a one-bar
tag that leads the loop back into the intro.  The words are written under the notes, one
syllable to a note.  The tune is set to the song's words from memory of the song's character,
without a printed score to hand: check it against one when there is one."""

from score import DRUM_CHANNEL, Song, arpeggio, bass_line, chord_chart, comp, drum_grid, melody, sung

OUTPUT = "song1.mid"
TRACKS, DIVISION, TEMPO, LENGTH = 6, 96, 500000, 11230

PPQ = DIVISION
BAR = 4 * PPQ

INTRO = """
C5:8 E5 G5 E5 C5:4 r:4 | A4:8 C5 F5 C5 A4:4 r:4 | B4:8 D5 G5 F5 D5:4 B4:4 | C5:4 G4 C5 r |
"""

VERSE = sung([
    ("G4:4.   A4:8  C5:4  C5:4  | D5:8  C5:8  B4:8  A4:8  G4:2  |",
     "A-      yam   hi-   tam   | te-   lur-  nya   pu-   tih   |"),
    ("F4:8    G4:8  A4:8  B4:8  C5:2  | A4:8  G4:8   F4:8  E4:8  D4:2  |",
     "Men-    ca-   ri    ma-   kan   | di    ping-  gir   ka-   li    |"),
    ("G4:4.   A4:8  C5:4  C5:4  | D5:8  E5:8  F5:8  D5:8  E5:2  |",
     "Si-     nyo   hi-   tam   | gi-   gi-   nya   pu-   tih   |"),
    ("F5:8    E5:8  D5:8  C5:8  A4:2  | G4:8  A4:8  D5:8  B4:8  C5:2  |",
     "Ka-     lau   ter-  ta-   wa    | ma-   nis   se-   ka-   li    |"),
])

CHORUS = sung([
    ("E5:8!   D5:8  C5:4  E5:4  G4:8  G4:8  | F5:8  F5:8  E5:8  D5:8  B4:4  G4:4  |",
     "A-      yo    ma-   ma,   ja-   ngan  | ma-   ma    ma-   rah   be-   ta    |"),
    ("D5:8!   C5:8  B4:4  D5:4  G4:8  G4:8  | E5:8  E5:8  D5:8  C5:8  D5:4  C5:4  |",
     "Di-     a     cu-   ma,   di-   a     | cu-   ma    ci-   um    be-   ta    |"),
    ("E5:8!   D5:8  C5:4  E5:4  G4:8  G4:8  | F5:8  F5:8  E5:8  D5:8  B4:4  G4:4  |",
     "A-      yo    ma-   ma,   ja-   ngan  | ma-   ma    ma-   rah   be-   ta    |"),
    ("G4:8    A4:8  C5:4  F5:4  E5:4  | F5:8  E5:8  D5:8  B4:8  C5:2  |",
     "Lah     o-    rang  mu-   da    | pu-   nya   bi-   a-    sa    |"),
])

CHORUS_COUNTER = """
E4:2 G4:2 | F4:2 D4:2 | D4:2 F4:2 | G4:2 E4:2 |
E4:2 G4:2 | F4:2 B4:2 | A4:2 C5:2 | G4:2 E4:2 |
"""

TAG = "C5:4! G4:8 G4 C5:4 r:4 |"

CHORDS = """
C | F | G7 | C |
C | G | F | G7 | C | G7 C | F | G7 C |
C | G7 | G7 | C | C | G7 | F | G7 C |
C | G7 | G7 | C | C | G7 | F | G7 C |
C |
"""

GROOVE = {70: "xoxo xoxo", 36: "x... x...", 64: "x..o ..x.", 63: "..x. .x.x", 75: "x..x ..x."}
FILL = {36: "x... ....", 63: "..x. x.x.", 64: "...x .x.x", 70: "xoxo xoxo"}


def build():
    song = Song(PPQ, TEMPO, LENGTH)
    intro, intro_ticks = melody(INTRO, PPQ, BAR, velocity=112)
    verse, verse_ticks = melody(VERSE, PPQ, BAR)
    chorus, chorus_ticks = melody(CHORUS, PPQ, BAR)
    counter, _ = melody(CHORUS_COUNTER, PPQ, BAR, velocity=72)
    tag, _ = melody(TAG, PPQ, BAR, velocity=112)
    verse_at = intro_ticks
    chorus_at = verse_at + verse_ticks
    second_chorus_at = chorus_at + chorus_ticks
    tag_at = second_chorus_at + chorus_ticks

    chords, chart_ticks = chord_chart(CHORDS, BAR)
    assert chart_ticks == tag_at + BAR
    verse_chords = [c for c in chords if verse_at <= c.start < chorus_at]
    chorus_chords = [c for c in chords if chorus_at <= c.start < second_chorus_at]

    flute = song.part("Melody: flute", program=73, channel=0, volume=104, pan=56, reverb=45)
    flute.add(verse, at=verse_at).add(chorus, at=chorus_at)
    flute.add(counter, at=second_chorus_at)

    # the marimba fades fast: it plays the tune harder than a sustained flute would
    marimba = song.part("Counter-melody: marimba", program=12, channel=1, volume=127, pan=76, reverb=40)
    marimba.add(intro).add(tag, at=tag_at)
    marimba.add(arpeggio(verse_chords, PPQ, 0.5, [0, 1, 2, 3, 2, 1, 2, 3], 60, velocity=72))
    marimba.add(arpeggio(chorus_chords, PPQ, 0.5, [0, 2, 1, 2, 3, 2, 1, 2], 60, velocity=76))
    marimba.add(chorus, at=second_chorus_at, velocity_scale=1.4)

    song.section("intro", 0, marimba)
    song.section("verse", verse_at, flute)
    song.section("chorus", chorus_at, flute)
    song.section("chorus 2", second_chorus_at, marimba)
    song.section("tag", tag_at, marimba)

    *playing, last = chords
    bass = song.part("Bass: acoustic bass", program=32, channel=2, volume=84, pan=64, reverb=20)
    bass.add(bass_line(playing, [(0, 1, "root"), (1.5, 0.5, "root"), (2, 1, "fifth"), (3, 1, "third")], PPQ, 36))
    bass.add(bass_line([last], [(0, 1, "root"), (1.5, 0.5, "root"), (2, 1, "fifth")], PPQ, 36))

    guitar = song.part("Chords: nylon guitar", program=24, channel=3, volume=92, pan=44, reverb=35)
    guitar.add(comp(playing, [(0, 0.5), (1, 0.4), (1.5, 0.4), (2.5, 0.4), (3, 0.4), (3.5, 0.4)], PPQ, 55,
                    size=4, velocity=58))
    guitar.add(comp([last], [(0, 0.5), (2, 1)], PPQ, 55, size=4, velocity=62))

    drums = song.part("Drums: hand percussion", program=0, channel=DRUM_CHANNEL, volume=100, pan=68, reverb=30)
    drums.add(drum_grid(GROOVE, PPQ, 2, 4, 4), velocity_scale=0.65)
    drums.add(drum_grid(GROOVE, PPQ, 2, 24, 4), at=verse_at, velocity_scale=0.75)
    drums.add(drum_grid(FILL, PPQ, 2, 1, 4), at=tag_at, velocity_scale=0.8)
    return song

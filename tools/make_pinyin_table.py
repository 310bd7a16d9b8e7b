#!/usr/bin/env python3
"""Writes runtime/pinyin_table.inc: the toneless pinyin readings of every GB2312 Chinese character.

Sources (the Unihan files of Debian's unicode-data package):
  kXHC1983   readings of the Xiandai Hanyu Cidian (1983), the standard modern dictionary;
  kTGHZ2013  readings of the Tongyong Guifan Hanzi Zidian (2013), the current standard list;
  kMandarin  the most customary mainland reading (its first value; a second one is Taiwan's).

A character's readings are those of the two dictionaries, with tones taken off and u-umlaut written u;
readings that become the same syllable count once. The Xiandai Hanyu Cidian also gives readings of a
character where it stands as a variant form of another; those belong to the other character and are
left out. kMandarin decides which reading comes first unless FIRST_READINGS (below) names the one a
child learns first; the rest follow in the order of the Xiandai Hanyu Cidian, then of the 2013 list.
A character that neither dictionary lists takes kMandarin alone, unless it is a radical form (below).
Syllables outside the initial-and-final scheme the test asks for (m, n, ng, hm, hng, e-circumflex) are
left out, and no character keeps more than three readings.

Usage: make_pinyin_table.py [--unihan DIR] [--output FILE]
"""

import argparse
import bz2
import collections
import pathlib
import unicodedata

INITIALS = ("zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h",
            "j", "q", "x", "r", "z", "c", "s", "y", "w", "")
FINALS = frozenset("a o e ai ei ao ou an en ang eng ong er i ia ie iao iu ian in iang ing iong "
                   "u ua uo uai ui uan un uang ue".split())
MAX_READINGS = 3
MAX_LETTERS = 6

FIRST_LEAD, LAST_LEAD = 0xB0, 0xF7
FIRST_TRAIL, LAST_TRAIL = 0xA1, 0xFE
TRAILS_PER_LEAD = LAST_TRAIL - FIRST_TRAIL + 1

# The reading that comes first where the data puts another one first. The message after the third
# wrong try lists the readings in table order, so the first should be the reading a child learns
# first: the one of the word that a primary-school child meets first, named beside it. The order of
# the data (the most customary and frequent reading in adult text) serves every other character.
# In the order of the character table; the generator stops if a reading is not one of the character's.
FIRST_READINGS = (
    ("耙", "pa", "钉耙"),
    ("剥", "bao", "剥花生"),
    ("泊", "bo", "停泊"),
    ("掺", "chan", "掺水"),
    ("长", "chang", "长短"),
    ("幢", "zhuang", "一幢楼"),
    ("弹", "tan", "弹琴"),
    ("翟", "zhai", "姓翟"),
    ("地", "di", "土地"),
    ("调", "tiao", "调皮"),
    ("佛", "fo", "佛像"),
    ("嚼", "jiao", "细嚼慢咽"),
    ("咳", "ke", "咳嗽"),
    ("傀", "kui", "傀儡"),
    ("肋", "lei", "肋骨"),
    ("潦", "liao", "潦草"),
    ("率", "shuai", "率领"),
    ("茄", "qie", "茄子"),
    ("炔", "que", "乙炔"),
    ("似", "si", "相似"),
    ("拓", "tuo", "开拓"),
    ("削", "xiao", "削铅笔"),
    ("帧", "zhen", "一帧照片"),
    ("爪", "zhua", "爪子"),
    ("椎", "zhui", "脊椎"),
    ("琢", "zhuo", "雕琢"),
    ("柞", "zuo", "柞树"),
)
FIRST_READING = {character: reading for character, reading, _ in FIRST_READINGS}


def is_scheme_syllable(syllable):
    return len(syllable) <= MAX_LETTERS and any(
        syllable.startswith(initial) and syllable[len(initial):] in FINALS for initial in INITIALS)


def toneless(reading):
    """The reading in plain lower-case letters, or None when it is no syllable of the scheme."""
    letters = unicodedata.normalize("NFD", reading.lower())
    if "\u0302" in letters:  # e-circumflex, a syllable of its own
        return None
    syllable = "".join(c for c in letters if not unicodedata.combining(c))
    return syllable if is_scheme_syllable(syllable) else None


def read_unihan(path):
    fields = collections.defaultdict(dict)
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("U+"):
                code_point, field, value = line.rstrip("\n").split("\t")
                fields[chr(int(code_point[2:], 16))][field] = value
    return fields


def dictionary_entries(value):
    """(locations, reading) pairs of a kXHC1983 or kTGHZ2013 value: 'page.entry,page.entry:reading' items."""
    entries = []
    for item in value.split() if value else []:
        locations, reading = item.split(":", 1)
        entries.append((locations.split(","), reading))
    return entries


def is_variant_location(location):
    """Whether a kXHC1983 location is a variant form listed in brackets under another character's entry.

    A location is PPPP.EEV: page PPPP, entry EE on that page, and V 0 for the entry's own character,
    1 to 9 for the variants bracketed after it; a trailing * marks a character that stands in for an
    unencoded one. The 2013 list has no such variants: all its locations end in 0."""
    return location.rstrip("*")[-1] != "0"


def xhc_readings(value):
    """The kXHC1983 readings of the character itself.

    A reading given only where the character stands as a variant of another (坏 pī as a form of 坯,
    已 sì, 著 zhe as a form of 着) is that other character's reading, not one a child learns for this one;
    it is left out, unless the dictionary lists the character only as a variant (後 hòu): then those
    are its readings."""
    entries = dictionary_entries(value)
    own = [reading for locations, reading in entries
           if not all(map(is_variant_location, locations))]
    return own or [reading for _, reading in entries]


def radical_forms(unihan_dir):
    """Characters that stand for a radical (a Kangxi radical or a radical supplement form).

    Those that neither dictionary lists are components, named after the character they stand for
    (亻 单人旁, 氵 三点水), not read; they get no reading."""
    forms = set()
    with open(unihan_dir / "EquivalentUnifiedIdeograph.txt", encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if line:
                forms.add(chr(int(line.split(";")[1], 16)))
    return forms


def readings_of(character, fields, radicals):
    entry = fields.get(character, {})
    from_dictionaries = (xhc_readings(entry.get("kXHC1983"))
                         + [reading for _, reading in dictionary_entries(entry.get("kTGHZ2013"))])
    customary = entry.get("kMandarin", "").split()[:1]
    if from_dictionaries:
        candidates = [r for r in customary if toneless(r) in map(toneless, from_dictionaries)]
        candidates += from_dictionaries
    elif character in radicals:
        candidates = []
    else:
        candidates = customary
    readings = []
    for reading in candidates:
        syllable = toneless(reading)
        if syllable and syllable not in readings:
            readings.append(syllable)
    first = FIRST_READING.get(character)
    if first:
        if first not in readings:
            raise SystemExit(f"{character}: {first} is none of its readings {readings}")
        readings.remove(first)
        readings.insert(0, first)
    return readings[:MAX_READINGS]


def gb2312_character(lead, trail):
    try:
        return bytes((lead, trail)).decode("gb2312")
    except UnicodeDecodeError:
        return None


def build_table(unihan_dir):
    fields = read_unihan(unihan_dir / "Unihan_Readings.txt.bz2")
    radicals = radical_forms(unihan_dir)
    table = []
    for lead in range(FIRST_LEAD, LAST_LEAD + 1):
        for trail in range(FIRST_TRAIL, LAST_TRAIL + 1):
            character = gb2312_character(lead, trail)
            readings = readings_of(character, fields, radicals) if character else []
            table.append((lead, trail, character, readings))
    return table


def unihan_version(unihan_dir):
    with bz2.open(unihan_dir / "Unihan_Readings.txt.bz2", "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("# Unicode version:"):
                return line.split(":", 1)[1].strip()
            if not line.startswith("#"):
                break
    return "unknown"


def write_table(table, version, output):
    syllables = [""] + sorted({s for _, _, _, readings in table for s in readings})
    index = {s: i for i, s in enumerate(syllables)}
    out = [
        f"// Generated by tools/make_pinyin_table.py from the Unihan data of Unicode {version}; do not edit.",
        "// Included by runtime/pinyin.cpp only.",
        "",
        "// Every syllable that some character reads; index 0 is no reading.",
        f"constexpr std::array<std::string_view, {len(syllables)}> kSyllables = {{",
    ]
    for start in range(0, len(syllables), 10):
        out.append("    " + " ".join(f'"{s}",' for s in syllables[start:start + 10]))
    out += [
        "};",
        "",
        f"constexpr int kFirstLead = 0x{FIRST_LEAD:02X};",
        f"constexpr int kLastLead = 0x{LAST_LEAD:02X};",
        f"constexpr int kFirstTrail = 0x{FIRST_TRAIL:02X};",
        f"constexpr int kLastTrail = 0x{LAST_TRAIL:02X};",
        f"constexpr int kMaxReadings = {MAX_READINGS};",
        "",
        "// The readings of each code, most common first, as indexes into kSyllables; at",
        "// (lead - kFirstLead) * (kLastTrail - kFirstTrail + 1) + (trail - kFirstTrail).",
        f"constexpr std::uint16_t kReadings[{len(table)}][kMaxReadings] = {{",
    ]
    for lead, trail, character, readings in table:
        cells = [index[s] for s in readings] + [0] * (MAX_READINGS - len(readings))
        note = f"{lead:02X}{trail:02X} {character or '(unassigned)'} {' '.join(readings)}".rstrip()
        out.append("    {" + ", ".join(map(str, cells)) + "},  // " + note)
    out.append("};")
    output.write_text("\n".join(out) + "\n", encoding="utf-8")


def report(table):
    with_readings = [r for r in table if r[3]]
    level_one = sum(1 for lead, _, _, readings in with_readings if lead <= 0xD7)
    by_count = collections.Counter(len(readings) for *_, readings in with_readings)
    print(f"{len(with_readings)} characters with readings: {level_one} of level 1, "
          f"{len(with_readings) - level_one} of level 2; "
          f"{by_count[1]} with one reading, {by_count[2]} with two, {by_count[3]} with three")
    print("without reading:", "".join(c for _, _, c, readings in table if c and not readings))


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unihan", type=pathlib.Path, default=pathlib.Path("/usr/share/unicode"),
                        help="folder of the Unihan files (default: that of Debian's unicode-data)")
    parser.add_argument("--output", type=pathlib.Path, default=root / "runtime" / "pinyin_table.inc")
    args = parser.parse_args()
    table = build_table(args.unihan)
    write_table(table, unihan_version(args.unihan), args.output)
    report(table)


if __name__ == "__main__":
    main()

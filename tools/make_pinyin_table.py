#!/usr/bin/env python3
"""Writes runtime/pinyin_table.inc: the toneless pinyin readings of every GB2312 Chinese character.

Sources (the Unihan files of Debian's unicode-data package):
  kXHC1983   readings of the Xiandai Hanyu Cidian (1983), the standard modern dictionary;
  kTGHZ2013  readings of the Tongyong Guifan Hanzi Zidian (2013), the current standard list;
  kMandarin  the most customary mainland reading (its first value; a second one is Taiwan's).

A character's readings are those of the two dictionaries, with tones taken off and u-umlaut written u;
readings that become the same syllable count once. kMandarin only decides which reading comes first,
the rest follow in the order of the Xiandai Hanyu Cidian, then of the 2013 list. A character that
neither dictionary lists takes kMandarin alone, unless it is a radical form (below). Syllables outside
the initial-and-final scheme the test asks for (m, n, ng, hm, hng, e-circumflex) are left out, and no
character keeps more than three readings.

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

# Readings the data gets wrong for this program, by character.
OVERRIDES = {
    # kMandarin puts zhang (grow) first, but the first meaning children learn is chang (long),
    # and the third-wrong-try message lists the readings in table order.
    "长": ("chang", "zhang"),
}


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


def dictionary_readings(value):
    """Readings of a kXHC1983 or kTGHZ2013 value: 'page.entry:reading' items."""
    return [item.split(":", 1)[1] for item in value.split()] if value else []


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
    if character in OVERRIDES:
        return list(OVERRIDES[character])
    entry = fields.get(character, {})
    from_dictionaries = (dictionary_readings(entry.get("kXHC1983"))
                         + dictionary_readings(entry.get("kTGHZ2013")))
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

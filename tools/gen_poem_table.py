#!/usr/bin/python3
"""Builds content/poem_table.cpp from content/poems.txt.

The source is UTF-8 and readable; the output holds every text as GBK bytes in escaped string
literals, so the C++ file is plain ASCII. Every structural rule of the poem table is checked on
the way, and any broken rule stops the run with a message naming the entry.

    tools/gen_poem_table.py           write content/poem_table.cpp
    tools/gen_poem_table.py --check   fail if content/poem_table.cpp is not what the source gives
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE = ROOT / "content" / "poems.txt"
OUTPUT = ROOT / "content" / "poem_table.cpp"

# Notation of the source, turned into the code points GB18030 gives the two codes that have no
# GBK character, so that the checks below can treat every text as one Unicode string.
BLANK_NOTATION = "␣"
INDENT_NOTATION = "⟨缩⟩"
USER_CODE_NOTATION = "⟨造蟢⟩"
INDENT = "\ue771"      # stored as A2 FE
USER_CODE = "\ue2c0"   # stored as F9 CF, the private glyph for 蟢 in the notes of entry 20
SPECIAL_BYTES = {" ": b" ", "{": b"{", "}": b"}", "\r": b"\r", "\n": b"\n",
                 INDENT: b"\xa2\xfe", USER_CODE: b"\xf9\xcf"}

ENTRIES = 24
# Per entry: number of glosses in the notes and how the appreciation opens
# (B four blanks, M1 one indent mark and two blanks, M2 two indent marks).
GLOSSES = [2, 2, 2, 2, 3, 1, 3, 3, 1, 1, 2, 4, 1, 2, 3, 1, 3, 1, 1, 3, 2, 2, 2, 2]
OPENING = ["M1", "B", "M1", "B", "B", "B", "B"] + ["M2"] * 17
OPENING_TEXT = {"B": "    ", "M1": INDENT + "  ", "M2": INDENT * 2}
SECOND_PARAGRAPH_ENTRIES = {19, 21, 24}
EXCLAIMING_ENTRIES = {4, 22}
AUTHOR_BLANK_ENTRY = 2        # its author line begins with one blank
LAST_LINE_BLANKS_ENTRY = 10   # its last verse line has a blank on each side
NOTES_LEADING_BLANKS_ENTRY = 2
ONE_BLANK_SEPARATOR_ENTRY = 4
NOTES_INDENT_ENTRY = 16       # two indent marks after two blanks inside its one gloss
USER_CODE_ENTRY = 20
XI = "蟢"                     # GBK CF 6B, outside GB2312
NOTES_WITH_TRAILING_BLANKS = 13
BRACE_PAIRS, BRACE_ENTRIES = 21, 11
APPRECIATION_INDENT_MARKS = 42
LONGEST_STRETCH = 74          # bytes an appreciation may run without a pair of blanks
NUMERALS = "１２３４"


class TableError(Exception):
    pass


def fail(entry, message):
    raise TableError(f"entry {entry}: {message}")


def encode(entry, text):
    out = bytearray()
    for ch in text:
        if ch in SPECIAL_BYTES:
            out += SPECIAL_BYTES[ch]
            continue
        try:
            code = ch.encode("gbk")
        except UnicodeEncodeError:
            fail(entry, f"{ch!r} has no GBK code")
        if len(code) != 2:
            fail(entry, f"{ch!r} is not a double-byte character")
        out += code
    return bytes(out)


def parse_source(path):
    """Returns a list of (entry number, poem lines, notes, appreciation) in file order."""
    records = []
    fields = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("== "):
            fields = {"entry": int(line[3:]), "poem": [], "notes": [], "appreciation": []}
            records.append(fields)
            continue
        key, sep, value = line.partition(" ")
        if fields is None or not sep or key not in ("poem", "notes", "appreciation"):
            raise TableError(f"line {number}: expected 'poem', 'notes' or 'appreciation'")
        if " " in value or "\t" in value:
            raise TableError(f"line {number}: write blanks as {BLANK_NOTATION}")
        fields[key].append(value)
    result = []
    for fields in records:
        def unfold(text):
            return (text.replace(BLANK_NOTATION, " ").replace(INDENT_NOTATION, INDENT)
                    .replace(USER_CODE_NOTATION, USER_CODE))
        result.append((fields["entry"], [unfold(v) for v in fields["poem"]],
                       unfold("".join(fields["notes"])), unfold("".join(fields["appreciation"]))))
    return result


def is_hanzi(ch):
    return "\u4e00" <= ch <= "\u9fff"


def check_poem(entry, lines):
    if len(lines) != 6:
        fail(entry, f"the poem has {len(lines)} lines, not 6")
    title_match = re.fullmatch(r"《(.+)》", lines[0])
    if not title_match or not 2 <= len(title_match[1]) <= 6 or not all(map(is_hanzi, title_match[1])):
        fail(entry, "line 1 must be 《title》 with a title of 2 to 6 characters")
    author_prefix = " " if entry == AUTHOR_BLANK_ENTRY else ""
    poet_match = re.fullmatch(re.escape(author_prefix) + r"作者：(.+)", lines[1])
    if not poet_match or not 2 <= len(poet_match[1]) <= 3 or not all(map(is_hanzi, poet_match[1])):
        fail(entry, f"line 2 must be {author_prefix!r} + 作者： + a poet of 2 or 3 characters")
    for verse, line in enumerate(lines[2:], 1):
        if entry == LAST_LINE_BLANKS_ENTRY and verse == 4:
            if not (line.startswith(" ") and line.endswith(" ")):
                fail(entry, "the last verse line must have a blank before and after it")
            line = line[1:-1]
        mark = "，" if verse % 2 else "。"
        if len(line) != 6 or line[5] != mark or not all(map(is_hanzi, line[:5])):
            fail(entry, f"verse line {verse} must be five characters and {mark}")
    return title_match[1]


def check_notes(entry, notes):
    leading = len(notes) - len(notes.lstrip(" "))
    if leading != (2 if entry == NOTES_LEADING_BLANKS_ENTRY else 0):
        fail(entry, f"the notes begin with {leading} blanks")
    trailing = len(notes) - len(notes.rstrip(" "))
    if trailing not in (0, 2, 3, 4):
        fail(entry, f"the notes end with {trailing} blanks")
    body = notes.strip(" ")
    separator = " " if entry == ONE_BLANK_SEPARATOR_ENTRY else "  "
    glosses = re.split(re.escape(separator) + f"(?=[{NUMERALS}]、)", body)
    if len(glosses) != GLOSSES[entry - 1]:
        fail(entry, f"{len(glosses)} glosses, expected {GLOSSES[entry - 1]}")
    for index, gloss in enumerate(glosses):
        match = re.fullmatch(r"(.)、([^：]+)：(.+)。", gloss)
        if not match or match[1] != NUMERALS[index]:
            fail(entry, f"gloss {index + 1} is not {NUMERALS[index]}、headword：explanation。")
        inner = match[3]
        if entry == NOTES_INDENT_ENTRY:
            if inner.count("  " + INDENT * 2) != 1:
                fail(entry, "its gloss must hold two blanks and two indent marks once")
            inner = inner.replace("  " + INDENT * 2, "")
        if any(ch in inner + match[2] for ch in (" ", INDENT, "{", "}")) or any(n in inner for n in NUMERALS):
            fail(entry, f"gloss {index + 1} holds a blank, a mark, a brace or a gloss numeral")
        if USER_CODE in match[2] + inner and not (entry == USER_CODE_ENTRY and index == 0):
            fail(entry, "the user-defined code belongs to the first headword of entry 20 only")
    if entry == USER_CODE_ENTRY and not glosses[0].startswith("１、" + USER_CODE):
        fail(entry, "the first headword must begin with the user-defined code")
    return trailing > 0


def check_appreciation(entry, text):
    opening = OPENING_TEXT[OPENING[entry - 1]]
    if not text.startswith(opening) or text[len(opening):len(opening) + 1] in (" ", INDENT):
        fail(entry, f"the appreciation must open with {OPENING[entry - 1]}")
    body = text.rstrip(" ")
    if not 0 <= len(text) - len(body) <= 4:
        fail(entry, "the appreciation ends with more than four blanks")
    ending = "！" if entry in EXCLAIMING_ENTRIES else "。"
    if not body.endswith(ending):
        fail(entry, f"the appreciation must end with {ending}")
    paragraph = "  " + INDENT * 2
    paragraphs = body.count(paragraph)
    if paragraphs != (1 if entry in SECOND_PARAGRAPH_ENTRIES else 0):
        fail(entry, f"{paragraphs} second paragraphs")
    if body[len(opening):].replace(paragraph, "").count(INDENT):
        fail(entry, "an indent mark stands outside the opening and the second paragraph")
    if re.search(r"(?<! ) (?! )|   ", body.replace("    ", "", 1) if opening == "    " else body):
        fail(entry, "blanks inside the appreciation must come in pairs")
    for stretch in text.split("  "):
        if len(encode(entry, stretch)) > LONGEST_STRETCH:
            fail(entry, f"{len(encode(entry, stretch))} bytes without a pair of blanks: {stretch}")
    if not re.fullmatch(r"[^{}]*(\{[^{} ]+\}[^{}]*)*", text):
        fail(entry, "braces must come in pairs around a word or phrase")
    if USER_CODE in text:
        fail(entry, "the user-defined code has no place in an appreciation")
    return text.count("{"), text.count(INDENT)


def build_table(records):
    if [r[0] for r in records] != list(range(1, ENTRIES + 1)):
        raise TableError(f"the source must hold entries 1 to {ENTRIES} in order")
    table, titles = [], []
    trailing_notes = brace_pairs = brace_entries = marks = 0
    for entry, lines, notes, appreciation in records:
        titles.append(check_poem(entry, lines))
        trailing_notes += check_notes(entry, notes)
        pairs, entry_marks = check_appreciation(entry, appreciation)
        brace_pairs += pairs
        brace_entries += pairs > 0
        marks += entry_marks
        poem = encode(entry, "\r\n".join(lines))
        for name, data, low, high in (("poem text", poem, 76, 86),
                                      ("notes", encode(entry, notes), 12, 172),
                                      ("appreciation", encode(entry, appreciation), 120, 400)):
            if not low <= len(data) <= high:
                fail(entry, f"the {name} is {len(data)} bytes, outside {low} to {high}")
        if INDENT in notes and entry != NOTES_INDENT_ENTRY:
            fail(entry, "indent marks in the notes belong to entry 16 only")
        in_poem = XI in "".join(lines)
        if (entry == USER_CODE_ENTRY) != (in_poem and XI in appreciation):
            fail(entry, f"{XI} belongs to the poem and appreciation of entry 20")
        table.append(tuple(encode(entry, t) for t in ("\r\n".join(lines), notes, appreciation)))
    if len(set(titles)) != ENTRIES:
        raise TableError("two entries share a title")
    for what, got, wanted in (("notes ending with blanks", trailing_notes, NOTES_WITH_TRAILING_BLANKS),
                              ("brace pairs", brace_pairs, BRACE_PAIRS),
                              ("entries with braces", brace_entries, BRACE_ENTRIES),
                              ("indent marks in the appreciations", marks, APPRECIATION_INDENT_MARKS)):
        if got != wanted:
            raise TableError(f"{got} {what}, expected {wanted}")
    return table


def literal(data, indent):
    """GBK bytes as C++ string literal pieces, each line short; blanks and braces stay readable."""
    pieces, current = [], ""
    for byte in data:
        if byte in (0x20, 0x7B, 0x7D):
            current += chr(byte)
        elif byte == 0x0D:
            current += "\\r"
        elif byte == 0x0A:
            current += "\\n"
        else:
            current += f"\\x{byte:02X}"
        if len(current) >= 88:
            pieces.append(current)
            current = ""
    if current or not pieces:
        pieces.append(current)
    return ("\n" + indent).join(f'"{p}"' for p in pieces) + "sv"


def render(table):
    out = [
        "// Generated by tools/gen_poem_table.py from content/poems.txt: edit the source and run it again.",
        "// Every text is GBK bytes; the indent mark A2 FE and the user-defined code F9 CF stay as stored.",
        '#include "content/poem_table.h"',
        "",
        "namespace content {",
        "",
        "using namespace std::string_view_literals;",
        "",
        "const std::array<PoemEntry, 24> kPoemTable{{",
    ]
    for entry, (poem, notes, appreciation) in enumerate(table, 1):
        out.append(f"  // {entry}")
        out.append("  {")
        for data in (poem, notes, appreciation):
            out.append("    " + literal(data, "    ") + ",")
        out.append("  },")
    out += ["}};", "", "}  // namespace content", ""]
    return "\n".join(out)


def main(argv):
    try:
        generated = render(build_table(parse_source(SOURCE)))
    except TableError as error:
        print(f"{SOURCE.name}: {error}", file=sys.stderr)
        return 1
    if argv[1:] == ["--check"]:
        if not OUTPUT.exists() or OUTPUT.read_text(encoding="ascii") != generated:
            print(f"{OUTPUT.name} is out of date: run tools/gen_poem_table.py", file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(generated, encoding="ascii")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes the program's table of what the answer maps say of every answer, for the review of a
case: how it is entered, who fills it, whether a paper that prints it needs it (the needed
column, see forms/README.md), where its text comes from, and a short label from its meaning.

    /usr/bin/python3 scripts/forms/make_answer_table.py [folder]

The folder defaults to src/core/review, where it writes mappedanswertable.cpp; make_forms.py
runs it. The forms consistency test writes it into a scratch folder and compares it with the
committed one.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from formmaps import MAPS, read_map  # noqa: E402
from layoutfacts import PAGE_COUNT  # noqa: E402
from make_headers import generated_notice  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FILE_NAME = "mappedanswertable.cpp"
FILE_GENERATOR = os.path.basename(__file__)

KINDS = {"text": "Text", "date": "Date", "amount": "Amount", "percent": "Percent",
         "whole": "Whole", "number": "Number", "check": "Check", "radio": "Radio",
         "memo": "Memo", "combo": "Combo", "caption": "Caption"}
FILLED_BY = {"user": "User", "user-cleared": "UserCleared", "calc": "Calc",
             "calc-override": "CalcOverride", "printout": "Printout"}
NEEDS = {"-": "No", "yes": "Always", "if": "WhileTicked"}
# The places of the table's fixed arrays (mappedanswers.h).
MOST_TICKS = 2
MOST_SOURCES = 2
TICKABLE = {"check", "radio"}


def label(meaning):
    """What the answer is, in the words its meaning begins with: before the explanation that a
    colon, "e.g." or a semicolon starts, and without the remarks in brackets."""
    first = re.split(r": |, e\.g\.|; ", meaning)[0]
    return re.sub(r" \([^()]*\)?", "", first).strip()


def cpp_text(text):
    if any(ord(c) > 126 for c in text):
        raise SystemExit("a label holds a character the table does not take: %r" % text)
    return 'u"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def read_maps():
    maps = {}
    for name in sorted(os.listdir(MAPS)):
        match = re.fullmatch(r"page(\d\d)\.tsv", name)
        if match:
            maps[int(match.group(1))] = read_map(int(match.group(1)))
    return maps


def checked(maps):
    """Every box a needed answer waits for is a box of its own page, and every source is an
    answer of a map."""
    for page, entries in maps.items():
        names = {e.name: e for e in entries.values()}
        for entry in entries.values():
            where = "page %d answer %d (%s)" % (page, entry.index, entry.name)
            for tick in entry.ticks:
                if tick not in names or names[tick].kind not in TICKABLE:
                    raise SystemExit("%s: needed while %s is ticked, which is no box of the page"
                                     % (where, tick))
            for source_page, source_name in entry.sources:
                if not any(e.name == source_name for e in maps.get(source_page, {}).values()):
                    raise SystemExit("%s: its text comes from Page%02d.%s, which no map has"
                                     % (where, source_page, source_name))
            if entry.sources and entry.filled_by not in ("calc", "calc-override"):
                raise SystemExit("%s: only a calculated answer comes from another" % where)
            if len(entry.ticks) > MOST_TICKS or len(entry.sources) > MOST_SOURCES:
                raise SystemExit("%s: more boxes or sources than the table holds" % where)
    return maps


def padded(items, size, empty):
    return "{" + ", ".join(list(items) + [empty] * (size - len(items))) + "}"


def row(page, entry):
    ns = "Page%02d::" % page
    ticks = padded([ns + tick for tick in entry.ticks], MOST_TICKS, "-1")
    sources = padded(["{%d, Page%02d::%s}" % (p, p, n) for p, n in entry.sources], MOST_SOURCES,
                     "{}")
    return "    {%s%s, K::%s, F::%s, N::%s, %s, {%s}, %s}," % (
        ns, entry.name, KINDS[entry.kind], FILLED_BY[entry.filled_by], NEEDS[entry.need],
        ticks, sources, cpp_text(label(entry.meaning)))


def answer_table():
    maps = checked(read_maps())
    # A source file, not a header: no "#pragma once".
    lines = generated_notice("the answer maps (forms/maps/pageNN.tsv)", FILE_GENERATOR)[:-2]
    lines += [
        "",
        '#include "mappedanswers.h"',
        "",
        '#include "answers/answernames.h"',
        "",
        "namespace Tolvane5 {",
        "",
        "namespace {",
        "",
        "using K = AnswerKind;",
        "using F = FilledBy;",
        "using N = Need;",
        "",
        "// clang-format off",
    ]
    for page, entries in maps.items():
        lines += ["const MappedAnswer kPage%02d[] = {" % page]
        lines += [row(page, e) for e in sorted(entries.values(), key=lambda e: e.index)]
        lines += ["};", ""]
    lines += ["// clang-format on", "", "} // namespace", "",
              "std::span<const MappedAnswer> MappedAnswerTable(int page)", "{",
              "    switch (page) {"]
    for page in maps:
        lines += ["    case %d:" % page, "        return kPage%02d;" % page]
    lines += ["    default:", "        return {};", "    }", "}", "",
              "static_assert(%d == PageCount, \"the table knows every page\");" % PAGE_COUNT, "",
              "} // namespace Tolvane5"]
    return "\n".join(lines) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "src", "core", "review")
    with open(os.path.join(out, FILE_NAME), "w", encoding="utf-8", newline="\n") as f:
        f.write(answer_table())


if __name__ == "__main__":
    main()

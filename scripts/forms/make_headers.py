#!/usr/bin/env python3
"""Writes the program's headers of the facts forms/ holds, so the program and the page scripts
never disagree:

- answernames.h: the answers of every page by name, one namespace per page (Page01 for
  forms/maps/page01.tsv), from the name column of the answer maps, and namespace Caption for the
  court caption that every captioned page holds in the same answers;
- layoutfacts.h: the layout facts of forms/layout.json.

    /usr/bin/python3 scripts/forms/make_headers.py [folder]

The folder defaults to src/core/answers; make_forms.py runs it. The forms consistency test
writes the headers into a scratch folder and compares them with the committed ones.
"""
import os
import re
import sys
import textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from formmaps import MAPS, read_map  # noqa: E402
from layoutfacts import LAYOUT, PAGE_COUNT  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
REGENERATE = "/usr/bin/python3 scripts/forms/make_forms.py"


def generated_notice(source, generator="make_headers.py"):
    notice = ("Generated from %s by scripts/forms/%s; do not edit. Change %s and "
              "regenerate with %s; test_formsconsistency proves this file current."
              % (source, generator, source, REGENERATE))
    # The command stays on one line, so it can be copied.
    lines = textwrap.wrap(notice.replace(REGENERATE, REGENERATE.replace(" ", "\0")), 97)
    return ["// " + line.replace("\0", " ") for line in lines] + ["#pragma once", ""]


def map_comments(page):
    """The comment lines that head a page's map, as C++ comments."""
    lines = []
    with open(os.path.join(MAPS, "page%02d.tsv" % page), encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                break
            lines.append("//" + line.rstrip("\n")[1:])
    return lines


def constants(pairs):
    return ["inline constexpr int %s = %d;" % (name, index) for name, index in pairs]


def namespace(name, body, comments=()):
    return list(comments) + ["namespace %s {" % name] + body + ["} // namespace %s" % name, ""]


def caption_names(maps):
    """The caption answers, which every page that has them names alike."""
    caption = {}
    for page, entries in maps.items():
        for entry in entries.values():
            if entry.kind != "caption":
                continue
            if caption.setdefault(entry.index, entry.name) != entry.name:
                raise SystemExit("page %d: caption answer %d is %s, elsewhere %s"
                                 % (page, entry.index, entry.name, caption[entry.index]))
    return sorted(caption.items())


def answer_names():
    maps = {}
    for name in sorted(os.listdir(MAPS)):
        match = re.fullmatch(r"page(\d\d)\.tsv", name)
        if match:
            maps[int(match.group(1))] = read_map(int(match.group(1)))
    lines = generated_notice("the answer maps (forms/maps/pageNN.tsv)")
    lines += ["namespace Tolvane5 {", ""]
    lines += namespace("Caption", constants((n, i) for i, n in caption_names(maps)),
                       ["// The court caption, answers 0 to 3 of every page that has one."])
    for page, entries in maps.items():
        body = constants((e.name, e.index) for e in sorted(entries.values(),
                                                             key=lambda e: e.index))
        lines += namespace("Page%02d" % page, body, map_comments(page))
    lines += ["} // namespace Tolvane5"]
    return "\n".join(lines).rstrip("\n") + "\n"


def int_list(values):
    return "{" + ", ".join("%d" % v for v in values) + "}"


def layout_facts():
    pages = sorted(LAYOUT["pages"], key=lambda p: p["page"])
    schedules = LAYOUT["schedules"]
    printouts = LAYOUT["worksheetPrintouts"]
    lines = generated_notice("forms/layout.json")
    lines += [
        "#include <array>",
        "",
        "namespace Tolvane5 {",
        "",
        "// What every copy of a page holds and how tall its panel is while the page is shown.",
        "struct PageLayout",
        "{",
        "    int lastAnswer; // the highest answer index",
        "    int panelHeight; // in pixels",
        "};",
        "",
        "inline constexpr int kLayoutPageCount = %d;" % PAGE_COUNT,
        "inline constexpr std::array<PageLayout, kLayoutPageCount> kPageLayouts = {{",
    ]
    lines += ["    {%d, %d}, // page %d" % (p["lastAnswer"], p["panelHeight"], p["page"])
              for p in pages]
    lines += [
        "}};",
        "",
        "// The expense schedules (pages 14 and 17): the printed lines of a sheet, their size in",
        "// points, and the width of each schedule's description column in inches.",
        "inline constexpr int kScheduleLinesPerSheet = %d;" % schedules["linesPerSheet"],
        "inline constexpr double kSchedulePointSize = %r;" % schedules["pointSize"],
        "inline constexpr double kMedicalScheduleColumnInches = %r;"
        % schedules["medicalColumnInches"],
        "inline constexpr double kSuitScheduleColumnInches = %r;" % schedules["suitColumnInches"],
        "",
        "// The worksheet printouts (pages 28 to 30): the persons of a kin page and the widths of its",
        "// six columns in twips, and the lines of an accounting or time page.",
        "inline constexpr int kKinPrintoutPersonsPerPage = %d;" % printouts["kinPersonsPerPage"],
        "inline constexpr std::array<int, %d> kKinPrintoutColumnTwips = %s;"
        % (len(printouts["kinColumnTwips"]), int_list(printouts["kinColumnTwips"])),
        "inline constexpr int kLinePrintoutLinesPerPage = %d;" % printouts["linesPerPage"],
        "",
        "} // namespace Tolvane5",
    ]
    return "\n".join(lines) + "\n"


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "src", "core", "answers")
    write(os.path.join(out, "answernames.h"), answer_names())
    write(os.path.join(out, "layoutfacts.h"), layout_facts())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the page data files data/DAT/PAGEn.DAT from the answer maps forms/maps/pageNN.tsv.

A page data file has one line per answer index, 0 to LastAnswer of the page, each of seven
numbers: the index, the entry kind (1 text, 2 amount, 3 percent, 4 whole, 5 number; 0 for an
index the page does not use), 0, 0.0, the factor 1.0, the value 0.0 and 0.

    /usr/bin/python3 scripts/forms/make_page_data.py forms/maps data/DAT
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from formmaps import LAYOUT_PAGES, read_map  # noqa: E402
from layoutfacts import LAST_ANSWER  # noqa: E402

KIND_CODES = {"text": 1, "date": 1, "amount": 2, "percent": 3, "whole": 4, "number": 5,
              "check": 1, "radio": 1, "memo": 1, "combo": 1, "caption": 1}


def main():
    maps, out = (sys.argv[1:3] + ["forms/maps", "data/DAT"][len(sys.argv) - 1:])[:2]
    for name in sorted(os.listdir(maps)):
        match = re.fullmatch(r"page(\d\d)\.tsv", name)
        if not match:
            continue
        page = int(match.group(1))
        if page in LAYOUT_PAGES:
            continue
        entries = read_map(page, maps)
        kinds = {i: KIND_CODES[e.kind] for i, e in entries.items()}
        lines = ["%d %d 0 0.0 1.0 0.0 0" % (i, kinds.get(i, 0))
                 for i in range(LAST_ANSWER[page] + 1)]
        with open(os.path.join(out, "PAGE%d.DAT" % page), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()

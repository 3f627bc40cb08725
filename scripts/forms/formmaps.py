"""Reading the answer maps of forms/maps (see forms/README.md)."""
import os
import re

from layoutfacts import LAST_ANSWER

KINDS = {"text", "date", "amount", "percent", "whole", "number", "check", "radio", "memo",
         "combo", "caption"}
FILLED_BY = {"user", "user-cleared", "calc", "calc-override", "printout"}
# Entry kinds of edits: the thousands digit of an edit's Tag.
# A date is a text edit that the page refuses to leave with a date that does not exist.
EDIT_KIND = {"text": 1, "date": 1, "amount": 2, "percent": 3, "whole": 4, "number": 5,
             "caption": 1}
# Layout pages: the later copies of page 4 are laid out by page 20, of page 6 by page 21. Each
# has a map of its own (the later copies hold other answers than copy 0), but no page data file:
# the later copies print with the page data file of their own page.
LAYOUT_PAGES = {20: 4, 21: 6}

HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.join(HERE, "..", "..", "forms", "maps")


# An answer's name: short CamelCase, unique within its page (the program's answernames.h).
NAME = re.compile(r"[A-Z][A-Za-z0-9]*")


# The needed column: "-", "yes" or "if BOX[,BOX...]", then optionally " from PageNN.Name[,...]".
_BOXES = r"[A-Z][A-Za-z0-9]*(,[A-Z][A-Za-z0-9]*)*"
_SOURCE = r"Page\d\d\.[A-Z][A-Za-z0-9]*"
NEEDED = re.compile(r"(?P<when>-|yes|if (?P<ticks>%s))( from (?P<sources>%s(,%s)*))?"
                    % (_BOXES, _SOURCE, _SOURCE))


class Entry:
    def __init__(self, index, name, kind, filled_by, needed, meaning):
        self.index, self.name, self.kind = index, name, kind
        self.filled_by, self.meaning = filled_by, meaning
        match = NEEDED.fullmatch(needed)
        if not match or (match.group("when") == "-" and match.group("sources")):
            raise ValueError(needed)
        self.needed = needed
        # Whether a paper that prints the page needs the answer: never, always, or while
        # every box of `ticks` (answers of the same page) is ticked.
        self.need = match.group("when").split(" ")[0]
        self.ticks = match.group("ticks").split(",") if match.group("ticks") else []
        # Where the printed text comes from, as (page, name): the answers to fill in.
        self.sources = [(int(source[4:6]), source[7:])
                        for source in (match.group("sources") or "").split(",") if source]

    @property
    def calculated(self):
        return self.filled_by in ("calc", "calc-override")


def read_map(page, maps=MAPS):
    """The entries of a page's map by answer index."""
    path = os.path.join(maps, "page%02d.tsv" % page)
    entries = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            where = "%s:%d" % (path, number)
            if len(fields) != 6:
                raise SystemExit(where + ": expected index, name, kind, filled by, needed, "
                                 "meaning")
            index, name, kind, filled_by, needed, meaning = fields
            index = int(index)
            if not 0 <= index <= LAST_ANSWER[page]:
                raise SystemExit(where + ": index %d is outside the page" % index)
            if not NAME.fullmatch(name):
                raise SystemExit(where + ": the name %r is not CamelCase" % name)
            if kind not in KINDS or filled_by not in FILLED_BY:
                raise SystemExit(where + ": unknown kind or filled-by")
            if index in entries:
                raise SystemExit(where + ": index %d twice" % index)
            if any(e.name == name for e in entries.values()):
                raise SystemExit(where + ": the name %s twice" % name)
            try:
                entries[index] = Entry(index, name, kind, filled_by, needed, meaning)
            except ValueError:
                raise SystemExit(where + ": the needed column %r is not -, yes or if BOX, with "
                                 "from PageNN.Name after it where the text comes from" % needed)
    return entries

"""Building blocks of the form templates (data/RTF/PAGEn.RTF), in the house conventions of
rtf_house.py and forms/TEMPLATES.md. A page's template script builds a list of body lines with
these and hands it to rtf_house.template().

Markers: m("*", 5) gives /*5/; the kinds are those of forms/TEMPLATES.md.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rtf_house import TEXT_WIDTH, table_row  # noqa: E402

BODY_SIZE = 20      # 10 points, in half-points
SMALL_SIZE = 16


def m(kind, index):
    return "/%s%d/" % (kind, index)


def text(index):
    return m("*", index)


def amount(index):
    return m("$", index)


def box(index):
    return m("&", index)


def date(index):
    return m("^", index)


def par(content, size=BODY_SIZE, align="j", bold=False, first=0, left=0, before=0, after=80,
        keep=False):
    """One paragraph. `first` and `left` are indents in twips."""
    return (r"\pard\plain\f4\fs%d\q%s\fi%d\li%d\sb%d\sa%d%s %s%s%s\par" %
            (size, align, first, left, before, after, r"\keepn" if keep else "",
             r"\b " if bold else "", content, r"\b0 " if bold else ""))


def caption(title, citation=None):
    """The caption of a court form: the court line, the matter and the case number, the title
    of the form and the statute or rule it rests on."""
    lines = [
        par(r"PROBATE COURT OF %s COUNTY, OHIO" % text(0), size=24, align="c", bold=True,
            after=120),
        table_row([text(3), r"\qr CASE NO. %s" % text(1)], [6600, TEXT_WIDTH - 6600],
                  size=BODY_SIZE, bold=True),
        par("", after=60),
        par(title, size=22, align="c", bold=True, after=20),
    ]
    if citation:
        lines.append(par("[%s]" % citation, size=SMALL_SIZE, align="c", after=160))
    else:
        lines.append(par("", after=100))
    return lines


def numbered(number, content, **kw):
    """A numbered paragraph of the form: the number hangs in the margin of the text."""
    return par(r"%s.\tab %s" % (number, content), first=-360, left=360, **kw)


def check_line(index, content, left=360, **kw):
    """A check box followed by its text."""
    kw.setdefault("align", "l")
    return par(r"%s\~%s" % (box(index), content), first=-300, left=left + 300, **kw)


def amount_line(label, index, left=720, **kw):
    """A label and an amount at the right margin, joined by a dotted leader."""
    return (r"\pard\plain\f4\fs%d\li%d\sa60\tqr\tldot\tx%d %s\tab $%s\par" %
            (kw.get("size", BODY_SIZE), left, TEXT_WIDTH, label, amount(index)))


def blank_line(width_twips=4320):
    """A line to sign or to write on: an underlined run of non-breaking spaces."""
    return r"\ul " + r"\~" * int(width_twips / 60) + r"\ulnone "


def signature(name_marker, role, left=5040, before=360):
    """A signature line over the signer's typed name and role, on the right half."""
    return [
        par(blank_line(), left=left, before=before, after=0, align="l"),
        par(name_marker, left=left, after=0, align="l"),
        par(role, left=left, size=SMALL_SIZE, after=120, align="l"),
    ]


def attorney_block(name, street, city, phone, registration, heading="Attorney"):
    """The attorney's typed block: name, registration number, address and telephone."""
    return [
        par(blank_line(), before=360, after=0, align="l"),
        par(r"%s, %s" % (name, heading), after=0, align="l"),
        par(r"Attorney Registration No. %s" % registration, after=0, align="l"),
        par(street, after=0, align="l"),
        par(city, after=0, align="l"),
        par(r"Telephone %s" % phone, after=120, align="l"),
    ]


def judge_line(judge_marker):
    """The judge's signature on an entry."""
    return [
        par(blank_line(), left=5040, before=480, after=0, align="l"),
        par(r"%s, PROBATE JUDGE" % judge_marker, left=5040, after=120, align="l"),
    ]


def footer(form, title, revised=None):
    """The form's number and title repeated at its foot."""
    tail = r"\tab Rev. %s" % revised if revised else ""
    # The rule is the lower border of an empty paragraph of its own: the page break that joins
    # the next page continues the last paragraph's formatting, and a border there would be drawn
    # again at the top of that page.
    return (r"\pard\plain\f4\fs4\sb240\brdrb\brdrs\brdrw10\par" "\r\n"
            r"\pard\plain\f4\fs%d\sb40\tqr\tx%d FORM %s - %s%s\par" %
            (SMALL_SIZE, TEXT_WIDTH, form, title.upper(), tail))


def sheet_heading(number_index, count_index, title):
    """The heading of a continuation sheet: its title and Sheet a of n."""
    return par(r"%s\tab Sheet %s of %s" % (title, text(number_index), text(count_index)),
               bold=True, align="l", after=120).replace(r"\pard", r"\pard\tqr\tx%d" % TEXT_WIDTH)

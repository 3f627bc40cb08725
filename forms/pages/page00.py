"""The general information page (page 0), printed as an information sheet for the file: every
answer of the page, grouped as the lawyer enters them. Its page screen comes with the desktop
program."""
from blocks_wrongfuldeath import persons_table
from rtf_house import template as rtf
from template_builder import SMALL_SIZE, date, par, text

SIZE = 20
PAIRED_SIZE = 18
FULL = [2880, 7200]
# Two groups side by side: label and answer, a gap, label and answer.
PAIRED = [1584, 3240, 432, 1584, 3240]


def heading(left, right=None):
    """The titles of one group, or of two groups side by side."""
    space = par("", size=12, after=0)
    if right is None:
        return space + "\r\n" + persons_table([left], [10080], [], size=22)[0]
    return space + "\r\n" + persons_table(
        [left, r"\li432 " + right], [PAIRED[0] + PAIRED[1], PAIRED[2] + PAIRED[3] + PAIRED[4]],
        [], size=22)[0]


def group(title, rows):
    """A ruled title over a table of label and answer rows."""
    return [heading(title)] + persons_table(["", ""], FULL, [list(r) for r in rows],
                                            size=SIZE)[1:]


def paired(left_title, left_rows, right_title, right_rows):
    """Two groups side by side, row by row."""
    rows = []
    for n in range(max(len(left_rows), len(right_rows))):
        left = list(left_rows[n]) if n < len(left_rows) else ["", ""]
        right = list(right_rows[n]) if n < len(right_rows) else ["", ""]
        rows.append(left + [""] + right)
    lines = [heading(left_title, right_title)]
    return lines + persons_table([""] * 5, PAIRED, rows, size=PAIRED_SIZE)[1:]


def template():
    body = [
        par(r"GENERAL INFORMATION", size=28, align="c", bold=True, after=40),
        par(r"%s\~\~\~\~Case No. %s" % (text(4), text(1)), size=20, align="c", after=60),
        par("The facts of the case that the forms repeat, as entered on the general "
            "information page.", size=SMALL_SIZE, align="c", after=200),
    ]
    body += group("The court and the case", [
        ("County of the probate court", text(3)),
        ("Probate judge", text(2)),
        ("Case number", text(1)),
        ("Matter, as the caption names it", text(4)),
        ("Name in the caption", text(0)),
    ])
    body += group("The claim", [
        ("Date of the injury or incident", date(11)),
        ("Date of death of the decedent", date(8)),
        ("Party paying the settlement", text(12)),
    ])
    body += paired("The attorney", [
        ("Name", text(14)),
        ("Atty. Reg. No.", text(18)),
        ("Street address", text(15)),
        ("City, state, ZIP", text(16)),
        ("Telephone", text(17)),
        ("Fax", text(30)),
        ("E-mail", text(29)),
    ], "The minor or adult ward", [
        ("Name", text(5)),
        ("Date of birth", date(6)),
        ("Age", text(13)),
        ("Street address", text(7)),
        ("City, state, ZIP", text(9)),
        ("Guardian (estate)", text(10)),
    ])
    body += paired("The client", [
        ("Name", text(19)),
        ("Capacity", text(23)),
        ("Street address", text(20)),
        ("City, state, ZIP", text(21)),
        ("Telephone", text(22)),
    ], "The second client, if two apply together", [
        ("Name", text(24)),
        ("Capacity", text(28)),
        ("Street address", text(25)),
        ("City, state, ZIP", text(26)),
        ("Telephone", text(27)),
    ])
    return rtf(body)


TEMPLATES = {"PAGE0.RTF": template}

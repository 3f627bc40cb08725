"""The general information page (page 0): the court and the caption, the decedent, minor or
adult ward, the attorney and the clients. Every form of the case takes its caption, names and
addresses from this page. It prints as an information sheet for the file, every answer of the
page grouped as the lawyer enters them."""
from blocks_wrongfuldeath import persons_table
from rtf_house import template as rtf
from template_builder import SMALL_SIZE, date, par, text
import screen_builder as sb
from screen_builder import Screen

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


PAIR_FIELD = 128      # width of the first field of a row of two
SECOND_LABEL = 112    # width of the label of the second field


def pair(s, first, second):
    """Two short fields on one row, each (index, label, help or None)."""
    (i1, label1, help1), (i2, label2, help2) = first, second
    y = s.y
    s._label(label1, sb.MARGIN, y, sb.LABEL_WIDTH, sb.ROW)
    s._edit(i1, sb.FIELD_X, y, PAIR_FIELD)
    x = sb.FIELD_X + PAIR_FIELD + 10
    s._label(label2, x, y, SECOND_LABEL, sb.ROW, align="Qt::AlignRight|Qt::AlignVCenter")
    x += SECOND_LABEL + 8
    s._edit(i2, x, y, sb.FIELD_X + sb.FIELD_WIDTH - x)
    help_text, index = (help1, i1) if help1 else (help2, i2)
    if help_text:
        s._help(help_text, sb.FIELD_X + sb.FIELD_WIDTH + 8, y + 2, index + 1)
    s.y += sb.ROW + sb.GAP


def screen():
    s = Screen(0, "General Information",
               "The court, the case and the people of it. Every form of the case takes its "
               "caption, names and addresses from this page, so enter it first.",
               caption=False)
    s.section("1. The court and the caption")
    s.field(0, "Name in the caption", first=True,
            help="The decedent, the minor or the adult ward, as every caption names him or "
                 "her (for example Harold J. Whitcombe). The forms print it in capitals.")
    s.field(4, "The matter, as the caption reads",
            help="The words of the caption under the court's name, for example "
                 "Estate of Harold J. Whitcombe, Deceased, or In re Guardianship of "
                 "Emily R. Dunbar, a Minor.")
    pair(s, (3, "County of the probate court",
             "The county only, for example Franklin: the forms print PROBATE COURT OF "
             "FRANKLIN COUNTY, OHIO."),
         (1, "Case number", None))
    s.field(2, "Probate judge",
            help="The judge's name as the entries are to be signed, for example "
                 "Margaret A. Holloway.")

    s.section("2. The decedent, minor or adult ward")
    pair(s, (8, "Date of death of the decedent", "Wrongful death and survival claims only; "
             "write dates as month/day/year."),
         (11, "Date of injury", None))
    s.field(12, "Party paying the settlement",
            help="The defendant or the insurer who pays the settlement.")
    s.field(5, "Name of the minor or adult ward",
            help="Claims of a minor or an adult ward only. Leave it empty for a wrongful "
                 "death claim.")
    pair(s, (6, "Date of birth", None), (13, "Age of the minor", None))
    s.field(7, "Street address")
    s.field(9, "City, state and ZIP code")
    s.field(10, "Guardian of the estate",
            help="Only when the court has appointed a guardian of the minor's or the ward's "
                 "estate.")

    s.section("3. The attorney")
    s.field(14, "Attorney's name")
    s.field(18, "Supreme Court registration number", width=PAIR_FIELD)
    s.field(15, "Street address")
    s.field(16, "City, state and ZIP code")
    pair(s, (17, "Telephone", None), (30, "Fax", None))
    s.field(29, "E-mail")

    s.section("4. The client")
    s.field(19, "Client (applicant or fiduciary)",
            help="The person who applies to the court: the administrator or executor, the "
                 "guardian, or the parent of the minor.")
    pair(s, (23, "Capacity", "The client's capacity as the forms state it, for example "
              "Administrator, Guardian or Parent."),
         (22, "Telephone", None))
    s.field(20, "Street address")
    s.field(21, "City, state and ZIP code")

    s.section("5. A second client, if two apply together")
    s.field(24, "Second client",
            help="Fill this in only when two clients apply together, such as both parents of "
                 "a minor. The retainer agreement then speaks for both as We.")
    pair(s, (28, "Capacity", None), (27, "Telephone", None))
    s.field(25, "Street address")
    s.field(26, "City, state and ZIP code")
    return s.xml()


SCREENS = {"page0.psf": screen}
TEMPLATES = {"PAGE0.RTF": template}

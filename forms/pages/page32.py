"""Confidential disclosure of personal identifiers (page 32): one sheet per person, with the full
Social Security number, date of birth and account numbers that the public filings leave out.
The court keeps the sheet apart from the public case file."""
from blocks_misc import calculated_check, edit_row, warning
from rtf_house import TEXT_WIDTH, table_row
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import SMALL_SIZE, blank_line, box, caption, date, footer, par, text

FORM = "45(D)"
TITLE = "Confidential Disclosure of Personal Identifiers"
ACCOUNTS = 6


def account_answers(row):
    """The answers of account row `row`: institution, kind, full number, filing."""
    first = 10 + 4 * row
    return [first, first + 1, first + 2, first + 3]


def screen():
    s = Screen(32, "Confidential personal information", TITLE)
    warning(s, "CONFIDENTIAL. This sheet holds the full Social Security number, date of birth "
               "and account numbers of one person. It is filed apart from the public case "
               "file (Sup.R. 44(H), 45(D)); never attach it to a public filing, and show only "
               "the last four digits of a number in the public papers.")
    calculated_check(s, 54, "Confidential: not part of the public case file")
    edit_row(s, [(None, 57, 50), ("of", 58, 50)], label="Sheet",
             help="Each person has a sheet of their own; add one with New. The sheets are "
                  "numbered in the order they were added.")
    s.field(34, "Filings to which this sheet belongs",
            help="The public filings that leave out the identifiers given here, e.g. Form 22.0 "
                 "Application to Settle a Minor's Claim; Form 22.3 Verification of Receipt and "
                 "Deposit.")
    s.section("The person")
    s.field(4, "Full name")
    s.field(5, "Other names used")
    s.field(6, "Date of birth")
    s.field(7, "Social Security number (all nine digits)")
    s.field(8, "Part in the case (minor, applicant, beneficiary ...)")
    s.field(9, "Employer or employee identification number")
    s.section("Financial accounts")
    s.table(["Financial institution", "Kind of account", "Full account number",
             "Filing that shows its last four"], [200, 140, 160, 228],
            [account_answers(row) for row in range(ACCOUNTS)])
    s.section("The filer")
    s.field(56, "Date")
    s.field(55, "Filed by")
    return s.xml()


def template():
    label = 3800
    value = TEXT_WIDTH - label
    body = caption(TITLE.upper(), "Sup.R. 44(H) and 45(D); R.C. 2303.901")
    body += [
        par(r"%s\~\b CONFIDENTIAL \endash  NOT PART OF THE PUBLIC CASE FILE\b0 " % box(54),
            size=24, align="c", before=0, after=40),
        par(r"This sheet gives the personal identifiers left out of the filings named below. "
            r"The Court keeps it apart from the public case documents.", size=SMALL_SIZE,
            align="c", after=120),
        par(r"Sheet %s of %s" % (text(57), text(58)), align="r", bold=True, after=60),
        par(r"Filings to which this sheet belongs: %s" % text(34), align="l", after=160),
        par(r"\b THE PERSON\b0 ", after=40, align="l"),
    ]
    for caption_text, marker in (("Full name", text(4)), ("Other names used", text(5)),
                                 ("Date of birth", date(6)),
                                 ("Social Security number", text(7)),
                                 ("Part in the case", text(8)),
                                 ("Employer or employee ID number", text(9))):
        body.append(table_row([caption_text, r"\b %s\b0 " % marker], [label, value], size=20,
                              border_bottom=True))
    body += [
        par("", after=120),
        par(r"\b FINANCIAL ACCOUNTS\b0 ", after=40, align="l"),
    ]
    widths = [2900, 1900, 2500, TEXT_WIDTH - 7300]
    body.append(table_row([r"\b Financial institution\b0 ", r"\b Kind of account\b0 ",
                           r"\b Full account number\b0 ",
                           r"\b Filing that shows its last four digits\b0 "], widths, size=18,
                          border_bottom=True))
    for row in range(ACCOUNTS):
        body.append(table_row([text(i) for i in account_answers(row)], widths, size=18,
                              border_bottom=True))
    body += [
        par(r"I state that the identifiers given on this sheet are complete and correct.",
            before=240, after=0),
        par(r"Date: %s" % date(56), before=120, after=0),
        par(blank_line(), left=5040, before=360, after=0, align="l"),
        par(text(55), left=5040, after=0, align="l"),
        par("Filed by", left=5040, size=SMALL_SIZE, after=120, align="l"),
        footer(FORM, TITLE),
    ]
    return rtf(body)


SCREENS = {"page32.psf": screen}
TEMPLATES = {"PAGE32.RTF": template}

"""Form 14.3, continuation sheet of the report of distribution (page 21, the layout of copies 1
and up of page 6): 39 further beneficiaries a sheet, in two columns, "Sheet a of n"."""
from blocks_wrongfuldeath import (TITLE_14_3, continuation_caption, persons_table, screen_sheet_of,
                                  screen_table)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import SMALL_SIZE, amount, par, text

HELP = ("The persons marked 14.3 Distribution Report in the kin worksheet after the first seven "
        "(who are on the front of the report), 39 to a sheet, with the amount the worksheet "
        "gives each.")
PER_SHEET = 39
ROWS = (PER_SHEET + 1) // 2


def screen():
    s = Screen(21, "Form 14.3, continuation sheet", TITLE_14_3)
    screen_sheet_of(s)
    s.section("Distributed to the wrongful death beneficiaries (continued)")
    screen_table(s, ["Beneficiary", "Amount"], [480, 150],
                 [[6 + 2 * c, 7 + 2 * c] for c in range(PER_SHEET)], HELP, 7)
    return s.xml()


def cells(c):
    if c >= PER_SHEET:
        return ["", ""]
    return [text(6 + 2 * c), r"\qr " + amount(7 + 2 * c)]


def template():
    body = continuation_caption("14.3", TITLE_14_3, "Continuation sheet of the report")
    body.append(par("The wrongful death proceeds were further distributed to the following "
                    "beneficiaries:", size=SMALL_SIZE, after=60))
    # Two columns, the first 20 beneficiaries down the left, the rest down the right.
    rows = [cells(r) + [""] + cells(ROWS + r) for r in range(ROWS)]
    body += persons_table(["Beneficiary", r"\qr Amount ($)", "", "Beneficiary",
                           r"\qr Amount ($)"], [3312, 1512, 432, 3312, 1512], rows)
    return rtf(body)


SCREENS = {"page21.psf": screen}
TEMPLATES = {"PAGE21.RTF": template}

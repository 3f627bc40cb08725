"""Form 14.0, next of kin continuation sheet (page 18): the kin after the first two, 18 to a
sheet, numbered "Sheet a of n"."""
from blocks_wrongfuldeath import (TITLE_14_0, continuation_caption, person_rows,
                                  screen_person_table, screen_sheet_of)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import SMALL_SIZE, par

HELP = ("The persons marked 14.0 Kin in the kin worksheet after the first two (who are on the "
        "back of the application), 18 to a sheet, with the amount the worksheet gives each.")


def screen():
    s = Screen(18, "Form 14.0, next of kin continuation sheet", TITLE_14_0)
    screen_sheet_of(s)
    s.section("Next of kin of the decedent (continued) and their proposed shares")
    screen_person_table(s, 6, 18, help_text=HELP, amount_label="Share")
    return s.xml()


def template():
    body = continuation_caption("14.0", TITLE_14_0, "Next of kin continuation sheet")
    body.append(par("The next of kin of the decedent after those on the back of the "
                    "application, and the share of the wrongful death proceeds proposed for "
                    "each:", size=SMALL_SIZE, after=60))
    body += person_rows(6, 18, amount_header="Share ($)", padding=20)
    return rtf(body)


SCREENS = {"page18.psf": screen}
TEMPLATES = {"PAGE18.RTF": template}

"""Form 14.2, continuation sheet of the entry approving settlement and distribution (page 20, the
layout of copies 1 and up of page 4): 18 further beneficiaries a sheet, "Sheet a of n"."""
from blocks_wrongfuldeath import (TITLE_14_2, continuation_caption, person_rows,
                                  screen_person_table, screen_sheet_of)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import SMALL_SIZE, par

HELP = ("The persons marked 14.2 Judgment Entry in the kin worksheet after the first five (who "
        "are on the front of the entry), 18 to a sheet, with the amount the worksheet gives "
        "each.")


def screen():
    s = Screen(20, "Form 14.2, continuation sheet", TITLE_14_2)
    screen_sheet_of(s)
    s.section("Distribution of the wrongful death proceeds (continued)")
    screen_person_table(s, 6, 18, help_text=HELP)
    return s.xml()


def template():
    body = continuation_caption("14.2", TITLE_14_2, "Continuation sheet of the entry")
    body.append(par("The wrongful death proceeds are further distributed to the following "
                    "beneficiaries in the amounts shown:", size=SMALL_SIZE, after=60))
    body += person_rows(6, 18, padding=20)
    return rtf(body)


SCREENS = {"page20.psf": screen}
TEMPLATES = {"PAGE20.RTF": template}

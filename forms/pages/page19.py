"""Form 14.0, survival claimant continuation sheet (page 19): the claimants after the first two,
18 to a sheet, numbered "Sheet a of n"."""
from blocks_wrongfuldeath import (TITLE_14_0, continuation_caption, person_rows,
                                  screen_person_table, screen_sheet_of)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import SMALL_SIZE, par

HELP = ("The persons marked 14.0 Survivor in the kin worksheet after the first two (who are on "
        "the back of the application), 18 to a sheet.")


def screen():
    s = Screen(19, "Form 14.0, survival claimant continuation sheet", TITLE_14_0)
    screen_sheet_of(s)
    s.section("Persons entitled to the survival claim (continued)")
    screen_person_table(s, 6, 18, amount=False, help_text=HELP)
    return s.xml()


def template():
    body = continuation_caption("14.0", TITLE_14_0, "Survival claimant continuation sheet")
    body.append(par("The persons entitled to the survival claim (R.C. 2305.21) after those on "
                    "the back of the application:", size=SMALL_SIZE, after=60))
    body += person_rows(6, 18, amount=False, padding=20)
    return rtf(body)


SCREENS = {"page19.psf": screen}
TEMPLATES = {"PAGE19.RTF": template}

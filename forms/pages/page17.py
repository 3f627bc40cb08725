"""Itemization of suit expenses (page 17): one sheet per copy, 37 printed lines of the expense
descriptions to a sheet, each expense's amount beside its first line."""
from blocks_misc import schedule_rows, schedule_screen, sheet_number
from layoutfacts import SUIT_SCHEDULE_INCHES
from rtf_house import template as rtf
from template_builder import SMALL_SIZE, caption, par

TITLE = "Itemization of Suit Expenses"
COLUMN_INCHES = SUIT_SCHEDULE_INCHES


def screen():
    return schedule_screen(17, "Suit expenses", TITLE,
                           "marked Suit Expenses in either category column", COLUMN_INCHES,
                           "Expenses of the litigation")


def template():
    body = caption(TITLE.upper())
    body += [
        sheet_number(4, 5),
        par(r"The expenses of pursuing the claim: court costs, depositions and transcripts, "
            r"experts, records and the like. The amount of an expense stands beside its first "
            r"line; a description continued from the previous sheet carries none.",
            after=100),
    ]
    body += schedule_rows(COLUMN_INCHES, "Description of the expense")
    body.append(par(r"The total of these expenses is carried to the application to which this "
                    r"itemization is attached.", size=SMALL_SIZE, before=120, after=0))
    return rtf(body)


SCREENS = {"page17.psf": screen}
TEMPLATES = {"PAGE17.RTF": template}

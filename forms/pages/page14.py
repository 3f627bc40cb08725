"""Itemization of medical expenses and proposed payees (page 14): one sheet per copy, 37 printed
lines of the expense descriptions to a sheet, each expense's amount beside its first line."""
from blocks_misc import schedule_rows, schedule_screen, sheet_number
from layoutfacts import MEDICAL_SCHEDULE_INCHES
from rtf_house import template as rtf
from template_builder import SMALL_SIZE, caption, par

TITLE = "Itemization of Medical Expenses and Proposed Payees"
COLUMN_INCHES = MEDICAL_SCHEDULE_INCHES


def screen():
    return schedule_screen(14, "Medical expenses and proposed payees", TITLE,
                           "whose category for minors and adult wards is Medical Expenses or "
                           "Other Expenses (name the provider or payee first)", COLUMN_INCHES,
                           "Payees and services")


def template():
    body = caption(TITLE.upper())
    body += [
        sheet_number(4, 5),
        par(r"The medical and other expenses of the claim, each with the provider or other "
            r"person to be paid. The amount of an expense stands beside its first line; a "
            r"description continued from the previous sheet carries none.", after=100),
    ]
    body += schedule_rows(COLUMN_INCHES, "Provider or payee, and the services")
    body.append(par(r"The total of these expenses is carried to the application to which this "
                    r"itemization is attached.", size=SMALL_SIZE, before=120, after=0))
    return rtf(body)


SCREENS = {"page14.psf": screen}
TEMPLATES = {"PAGE14.RTF": template}

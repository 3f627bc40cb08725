"""Form 22.5, application to settle the claim of an adult ward: the reverse (page 34)."""
from blocks_minors import (attorney_cell, blank, check_amount, option, reverse_heading,
                           side_by_side, signature_cell)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import date, footer, numbered, par, text

FORM = "22.5"
TITLE = "Application to Settle Claim of Adult Ward"


def screen():
    s = Screen(34, "Form 22.5, reverse", TITLE, caption=False)
    s.field(0, "Heading of the reverse (the matter)", first=True)
    s.section("7. The net proceeds")
    s.check_amounts(7, "Net proceeds for the ward", [8])
    s.section("8. The applicant proposes that the net proceeds be")
    s.check(12, "Paid to the guardian and added to the guardianship estate")
    s.check(13, "Deposited in a financial institution for the ward")
    s.field(14, "Financial institution")
    s.check(15, "Held in another way")
    s.field(16, "How (structured settlement, trust ...)")
    s.check(17, "The guardian's bond is sufficient to cover the net proceeds")
    s.field(18, "Increase of the bond, if any")
    s.section("9. The request")
    s.check(31, "The guardian believes the settlement is in the ward's best interest")
    s.field(34, "Probate judge")
    s.field(20, "Date of the application", width=160)
    s.section("Signatures (from the general information page)")
    s.field(27, "Guardian(s) of the estate")
    s.field(28, "Street address")
    s.field(29, "City, state and ZIP code")
    s.field(30, "Telephone")
    s.field(21, "Attorney")
    s.field(25, "Registration number", width=160)
    s.field(22, "Attorney's street address")
    s.field(23, "Attorney's city, state and ZIP code")
    s.field(24, "Attorney's telephone")
    return s.xml()


def template():
    body = [
        reverse_heading(0, FORM),
        numbered(7, r"\b The net proceeds.\b0", after=40),
        check_amount(7, "Net proceeds for the ward, after the payments on the front of this "
                        "application", 8, after=120),
        numbered(8, r"\b Disposition.\b0  The applicant proposes that the net proceeds be:",
                 after=40),
        option(12, "paid to the guardian and added to the guardianship estate, to be accounted "
                   "for in the guardianship;", after=40),
        option(13, "deposited in %s in the name of the guardian for the ward, to be released "
                   "only on order of the court;" % blank(14), after=40),
        option(15, "held as follows: %s." % blank(16), after=60),
        option(17, "The guardian's bond is sufficient to cover the net proceeds. Increase of "
                   "the bond, if any: %s." % blank(18), after=120),
        numbered(9, r"\b The request.\b0", after=40),
        option(31, "The guardian believes that the settlement is in the best interest of the "
                   "ward.", after=120),
        par(r"The applicant therefore asks the Honorable %s, Judge of this court, to approve the "
            r"settlement of the ward's claim, the payments from it and the disposition of the "
            r"net proceeds set out in this application." % text(34), after=120),
        par(r"Date: %s" % date(20), after=0),
    ]
    body += side_by_side(
        attorney_cell(21, 25, 22, 23, 24, role="Attorney for the guardian"),
        signature_cell(text(27), [text(28), text(29), r"Telephone %s" % text(30)],
                       "Guardian of the estate, applicant"),
        before=480)
    body += [footer(FORM, TITLE + ", reverse")]
    return rtf(body)


SCREENS = {"page34.psf": screen}
TEMPLATES = {"PAGE34.RTF": template}

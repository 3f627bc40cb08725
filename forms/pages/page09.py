"""Form 22.0, application to settle a minor's claim: the reverse (page 9)."""
from blocks_minors import (IMPOUNDED, applicants_cell, attorney_cell, blank, check_amount, option,
                           reverse_heading, side_by_side)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import date, footer, numbered, par, text

FORM = "22.0"
TITLE = "Application to Settle a Minor's Claim"


def screen():
    s = Screen(9, "Form 22.0, reverse", TITLE, caption=False)
    s.field(0, "Heading of the reverse (the matter)", first=True)
    s.section("8. The parents' claim for loss of services")
    s.check(1, "The parents' claim for loss of the minor's services is settled with the minor's "
               "claim")
    s.field(3, "Mother")
    s.field(2, "Father")
    s.field(4, "Paid to the parents for loss of services", width=150)
    s.check(5, "The parents waive their claim for loss of the minor's services")
    s.section("9. The net proceeds")
    s.check_amounts(7, "Net proceeds for the minor", [8])
    s.check(9, "The net proceeds do not exceed $25,000: dispense with a guardian (R.C. 2111.05)")
    s.check(11, "The net proceeds exceed $25,000: a guardian of the estate is or will be "
                "appointed")
    s.section("10. The applicant proposes that the net proceeds be")
    s.check(16, "Deposited in a financial institution in the minor's name, impounded (Sup.R. 67)")
    s.field(17, "Financial institution")
    s.check(10, "Paid to the guardian of the minor's estate")
    s.check(12, "Delivered to the parents for the minor's use and benefit")
    s.field(13, "Mother")
    s.field(14, "Father")
    s.field(15, "Address")
    s.check(18, "Held in another way")
    s.field(19, "How (structured settlement, trust ...)")
    s.section("11. The hearing")
    s.check(31, "The minor and the applicant(s) will attend the hearing (Sup.R. 68)")
    s.check(32, "Every parent and custodian has signed a waiver and consent (Form 22.1)")
    s.check(33, "Notice of the hearing is to be given to the parent who has not waived it")
    s.field(34, "Probate judge")
    s.field(20, "Date of the application", width=160)
    s.section("Signatures (from the general information page)")
    s.field(27, "Applicant(s)")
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
        numbered(8, r"\b The parents' claim.\b0", after=40),
        check_amount(1, "The minor's parents, %s and %s, have a claim for loss of the minor's "
                        "services, which is settled with the minor's claim; they are to be paid"
                     % (text(3), text(2)), 4, after=40),
        option(5, "The parents waive their claim for loss of the minor's services.", after=120),
        numbered(9, r"\b The net proceeds.\b0", after=40),
        check_amount(7, "Net proceeds for the minor, after the payments on the front of this "
                        "application", 8, after=40),
        option(9, "The net proceeds do not exceed $25,000, and the applicant(s) ask(s) the court "
                  "to dispense with the appointment of a guardian of the minor's estate "
                  "(R.C. 2111.05).", after=40),
        option(11, "The net proceeds exceed $25,000; a guardian of the minor's estate has been "
                   "or will be appointed.", after=120),
        numbered(10, r"\b Disposition.\b0  The applicant(s) propose(s) that the net proceeds be:",
                 after=40),
        option(16, "deposited in %s, %s (Sup.R. 67);" % (blank(17), IMPOUNDED), after=40),
        option(10, "paid to the guardian of the minor's estate, to be accounted for in the "
                   "guardianship;", after=40),
        option(12, "delivered to the minor's parents, %s and %s, %s, for the minor's use and "
                   "benefit (R.C. 2111.05);" % (blank(13), blank(14), blank(15)), after=40),
        option(18, "held as follows: %s." % blank(19), after=120),
        numbered(11, r"\b The hearing.\b0", after=40),
        option(31, "The minor and the applicant(s) will attend the hearing on this application "
                   "(Sup.R. 68).", after=40),
        option(32, "Each parent and custodian of the minor has signed a waiver of notice and "
                   "consent (Form 22.1).", after=40),
        option(33, "Notice of the hearing is to be given to the parent who has not waived it, "
                   "at least seven days before the hearing.", after=120),
        par(r"The applicant(s) therefore ask(s) the Honorable %s, Judge of this court, to approve "
            r"the settlement of the minor's claim, the payments from it and the disposition of "
            r"the net proceeds set out in this application." % text(34), after=120),
        par(r"Date: %s" % date(20), after=0),
    ]
    body += side_by_side(
        attorney_cell(21, 25, 22, 23, 24),
        applicants_cell(text(27), [text(28), text(29), r"Telephone %s" % text(30)]),
        before=480)
    body += [footer(FORM, TITLE + ", reverse")]
    return rtf(body)


SCREENS = {"page9.psf": screen}
TEMPLATES = {"PAGE9.RTF": template}

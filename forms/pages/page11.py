"""Form 22.2, entry approving settlement of a minor's claim (page 11)."""
from blocks_minors import IMPOUNDED, amount_under, blank, check_amount, entry_close, option
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, date, footer, par, text

FORM = "22.2"
TITLE = "Entry Approving Settlement of a Minor's Claim"


def screen():
    s = Screen(11, "Form 22.2", TITLE)
    s.section("1. The hearing and the findings")
    s.field(9, "Date of the hearing", width=160)
    s.check(16, "The minor and the applicant were present at the hearing")
    s.check(17, "Notice of the hearing was given or waived as the law requires")
    s.section("2. The settlement and the payments approved")
    s.check_amounts(4, "The settlement is approved, in the total amount of", [5])
    s.check_amounts(6, "Medical expenses are to be paid", [7])
    s.field(8, "Paid to")
    s.check_amounts(10, "Expenses of litigation and attorney fees are approved",
                    [(11, "Expenses of litigation"), (12, "Attorney fees")])
    s.check_amounts(13, "The parents' claim for loss of services is approved", [14])
    s.field(15, "Paid to the parents")
    s.section("3. The net proceeds")
    s.check_amounts(18, "The net proceeds are to be held for the minor", [19])
    s.note("The choices below take effect only while the net proceeds box is ticked; the "
           "depository and the parents come from the reverse of the application (Form 22.0).",
           lines=2)
    s.check(26, "Deposited in a financial institution in the minor's name, impounded")
    s.field(27, "Financial institution")
    s.check(20, "Paid to the guardian of the minor's estate")
    s.field(21, "Guardian of the estate")
    s.check(22, "Delivered to the parents for the minor's use and benefit")
    s.field(23, "Mother")
    s.field(24, "Father")
    s.field(25, "Address")
    s.check(28, "Held in another way")
    s.field(29, "How")
    s.section("4. The report and the entry")
    s.field(30, "Days to file the report (Form 22.4)", width=80)
    s.field(31, "Date of the entry", width=160)
    s.field(34, "Probate judge")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 67 and 68")
    body += [
        par(r"On %s the court heard the application to settle the claim of the minor. The "
            r"court finds:" % date(9), after=60),
        option(16, "The minor and the applicant(s) were present at the hearing.", after=40),
        option(17, "Notice of the hearing was given or waived as the law requires.", after=40),
        par("The settlement is in the best interest of the minor. IT IS THEREFORE ORDERED:",
            left=360, after=100),
        check_amount(4, "The settlement of the minor's claim is approved, and the applicant(s) "
                        "are authorized to sign a release, in the total amount of", 5),
        check_amount(6, "Medical expenses are to be paid from the settlement to %s" % blank(8),
                     7),
        option(10, "Expenses of litigation and attorney fees are approved and are to be paid "
                   "from the settlement:", after=20),
        amount_under("Expenses of litigation", 11, after=20),
        amount_under("Attorney fees", 12),
        check_amount(13, "The parents' claim for loss of the minor's services is approved, to "
                         "be paid to %s" % blank(15), 14),
        check_amount(18, "The net proceeds for the minor shall be held as follows", 19,
                     after=40),
        option(26, "deposited in %s, %s. The attorney shall deliver a copy of this entry to "
                   "the financial institution and file its verification of receipt and deposit "
                   "(Form 22.3) within seven days of this entry (Sup.R. 67);"
               % (blank(27), IMPOUNDED), left=660, after=40),
        option(20, "paid to %s, guardian of the minor's estate, to be accounted for in the "
                   "guardianship;" % blank(21), left=660, after=40),
        option(22, "delivered to the minor's parents, %s and %s, %s, for the minor's use and "
                   "benefit (R.C. 2111.05);" % (blank(23), blank(24), blank(25)), left=660,
               after=40),
        option(28, "held as follows: %s." % blank(29), left=660, after=100),
        par(r"The applicant(s) shall file a report of distribution (Form 22.4) within %s days "
            r"of this entry." % text(30)),
    ]
    body += entry_close(31, 34)
    body += [footer(FORM, TITLE)]
    return rtf(body)


SCREENS = {"page11.psf": screen}
TEMPLATES = {"PAGE11.RTF": template}

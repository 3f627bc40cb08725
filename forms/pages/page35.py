"""Form 22.6, entry approving settlement of an adult ward's claim (page 35)."""
from blocks_minors import amount_under, blank, check_amount, entry_close, option
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, date, footer, par, text

FORM = "22.6"
TITLE = "Entry Approving Settlement of Claim of Adult Ward"


def screen():
    s = Screen(35, "Form 22.6", TITLE)
    s.section("1. The hearing and the findings")
    s.field(9, "Date of the hearing", width=160)
    s.check(13, "Notice of the hearing was given to the interested persons")
    s.check(14, "Notice of the hearing was dispensed with")
    s.section("2. The settlement and the payments approved")
    s.check_amounts(4, "The settlement is approved, in the total amount of", [5])
    s.check_amounts(6, "Medical expenses are to be paid", [7])
    s.field(8, "Paid to")
    s.check_amounts(10, "Expenses of litigation and attorney fees are approved",
                    [(11, "Expenses of litigation"), (12, "Attorney fees")])
    s.section("3. The net proceeds")
    s.check_amounts(18, "The net proceeds are to be held for the ward", [19])
    s.note("The choices below take effect only while the net proceeds box is ticked.", lines=1)
    s.check(20, "Paid to the guardian and added to the guardianship estate")
    s.field(21, "New or additional bond of the guardian, if any")
    s.check(26, "Deposited in a financial institution for the ward")
    s.field(27, "Financial institution")
    s.check(22, "Deposited in the names the reverse of the minors' application gives")
    s.note("These names come from the reverse of form 22.0 (the delivery to the parents), "
           "not from this ward's application.", lines=1)
    s.field(23, "First name")
    s.field(24, "Second name")
    s.field(25, "Address")
    s.check(28, "Held in another way")
    s.field(29, "How")
    s.section("4. The report and the entry")
    s.field(30, "Days to file the report (Form 22.7)", width=80)
    s.field(31, "Date of the entry", width=160)
    s.field(34, "Probate judge")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 69")
    body += [
        par(r"On %s the court heard the application of the guardian of the estate to settle the "
            r"claim of the ward. The court finds:" % date(9), after=60),
        option(13, "Notice of the hearing was given to the interested persons the court named.",
               after=40),
        option(14, "Notice of the hearing was dispensed with.", after=40),
        par("The settlement is in the best interest of the ward. IT IS THEREFORE ORDERED:",
            left=360, after=100),
        check_amount(4, "The settlement of the ward's claim is approved, and the guardian is "
                        "authorized to sign a release, in the total amount of", 5),
        check_amount(6, "Medical expenses are to be paid from the settlement to %s" % blank(8),
                     7),
        option(10, "Expenses of litigation and attorney fees are approved and are to be paid "
                   "from the settlement:", after=20),
        amount_under("Expenses of litigation", 11, after=20),
        amount_under("Attorney fees", 12),
        check_amount(18, "The net proceeds for the ward shall be held as follows", 19,
                     after=40),
        option(20, "paid to the guardian and added to the guardianship estate, to be accounted "
                   "for in the guardianship; new or additional bond, if any: %s;" % blank(21),
               left=660, after=40),
        option(26, "deposited in %s in the name of the guardian for the ward, to be released "
                   "only on order of the court;" % blank(27), left=660, after=40),
        option(22, "deposited in the names of %s and %s, %s, persons the court designates, to "
                   "be held for the ward as the court directs (R.C. 2111.05);"
               % (blank(23), blank(24), blank(25)), left=660, after=40),
        option(28, "held as follows: %s." % blank(29), left=660, after=100),
        par(r"The guardian shall file a report of distribution (Form 22.7) within %s days of "
            r"this entry." % text(30)),
    ]
    body += entry_close(31, 34)
    body += [footer(FORM, TITLE)]
    return rtf(body)


SCREENS = {"page35.psf": screen}
TEMPLATES = {"PAGE35.RTF": template}

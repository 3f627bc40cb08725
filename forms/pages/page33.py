"""Form 22.5, application to settle the claim of an adult ward: the front page (page 33)."""
from blocks_minors import amount_under, at_size, blank, check_amount, option
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, date, footer, numbered, par, text

FORM = "22.5"
TITLE = "Application to Settle Claim of Adult Ward"


def screen():
    s = Screen(33, "Form 22.5, front", TITLE)
    s.section("1. The ward and the guardian")
    s.field(4, "Name of the ward")
    s.field(7, "Date of birth", width=160)
    s.field(6, "Residence of the ward")
    s.note("The ward's name, birth date and residence come from the general information page.",
           lines=1)
    s.field(11, "Present residence, if not at home")
    s.field(10, "Date appointed guardian of the estate", width=160)
    s.section("2. Interested persons and notice")
    s.memo(15, "Interested persons, with addresses", lines=3, tab_moves_on=True)
    s.check(13, "Notice of the hearing is to be given to the interested persons the court names")
    s.check(14, "The applicant asks the court to dispense with notice")
    s.section("3. The injury and the claim")
    s.field(9, "Date of the injury", width=160)
    s.memo(8, "How the ward was injured, and the injuries", lines=3, tab_moves_on=True)
    s.field(12, "Against whom the claim is made")
    s.field(41, "Insurance coverage and policy limits")
    s.check(25, "A current statement of the examining physician is attached")
    s.memo(26, "Recovery and permanency (physician)", lines=2, tab_moves_on=True)
    s.check(37, "An action is pending")
    s.field(38, "Court")
    s.field(39, "Case number of the action")
    s.check(40, "No action has been filed")
    s.section("4. The settlement")
    s.check_amounts(19, "An offer of settlement has been made, in the amount of", [21])
    s.field(20, "Offer made by")
    s.check_amounts(22, "The applicant asks the court to approve the settlement of", [24])
    s.field(23, "Release to be signed")
    s.section("5. Payments from the settlement")
    s.check_amounts(27, "Medical and other expenses", [28])
    s.field(32, "Paid to")
    s.check_amounts(29, "Attorney fees and expenses of litigation",
                    [(30, "Attorney fees"), (31, "Expenses of litigation")])
    s.field(33, "Fee arrangement with counsel")
    s.section("6. Additional consideration")
    s.check(34, "No additional consideration is paid to anyone other than the ward")
    s.check(35, "Additional consideration is paid to other persons because of the incident")
    s.field(36, "Who receives it, and how much")
    return s.xml()


def template():
    head = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 69")
    body = [
        par("The applicant, guardian of the estate of the ward, states to the court:", after=60),
        numbered(1, r"\b The ward.\b0  %s, born %s, resides at %s. Present residence, if other "
                    r"than that address: %s. The applicant was appointed guardian of the ward's "
                    r"estate on %s." % (text(4), date(7), text(6), blank(11), date(10)), after=40),
        numbered(2, r"\b Interested persons.\b0  The ward's next of kin and other interested "
                    r"persons, with their addresses, are:", after=20),
        par(text(15), left=360, align="l", after=40),
        option(13, "Notice of the hearing should be given to the interested persons the court "
                   "names.", after=40),
        option(14, "The applicant asks the court to dispense with notice of the hearing "
                   "(Sup.R. 69).", after=40),
        numbered(3, r"\b The injury.\b0  On %s the ward was injured as follows: %s The claim "
                    r"is made against %s. Insurance coverage and policy limits: %s."
                    % (date(9), text(8), text(12), text(41)), after=40),
        option(25, r"A current statement of the examining physician on the injuries, the extent "
                   r"of recovery and the permanency of any injury is attached. The physician "
                   r"reports: %s" % text(26), after=40),
        option(37, "An action is pending in %s, Case No. %s." % (blank(38), blank(39)), after=40),
        option(40, "No action has been filed.", after=40),
        numbered(4, r"\b The settlement.\b0", after=40),
        check_amount(19, "An offer of settlement has been made by %s in the amount of"
                     % blank(20), 21),
        check_amount(22, "The applicant believes that the settlement is in the best interest of "
                         "the ward and asks the court to approve it, and to authorize the "
                         "applicant to sign a %s, for the total sum of" % blank(23), 24,
                     after=60),
        numbered(5, r"\b Payments from the settlement.\b0  The applicant asks that these be paid "
                    r"from the settlement, subject to the approval of the court:", after=40),
        check_amount(27, "Medical and other expenses, to be paid to %s" % blank(32), 28),
        option(29, "Attorney fees and expenses of litigation:", after=20),
        amount_under("Attorney fees", 30, after=20),
        amount_under("Expenses of litigation", 31, after=40),
        par(r"Fee arrangement with counsel: %s." % text(33), left=660, after=60),
        numbered(6, r"\b Additional consideration.\b0", after=40),
        option(34, "No additional consideration is being paid to any person other than the "
                   "ward as a result of the incident.", after=40),
        option(35, "The following additional consideration is being paid to persons other than "
                   "the ward as a result of the incident: %s." % blank(36), after=60),
        par("The net proceeds, and how they are to be held for the ward, are set out on the "
            "reverse."),
        footer(FORM, TITLE),
    ]
    return rtf(head + at_size(body, 18))


SCREENS = {"page33.psf": screen}
TEMPLATES = {"PAGE33.RTF": template}

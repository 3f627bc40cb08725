"""Form 22.0, application to settle a minor's claim: the front page (page 8)."""
from blocks_minors import amount_under, at_size, blank, check_amount, option
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, date, footer, numbered, par, text

FORM = "22.0"
TITLE = "Application to Settle a Minor's Claim"

def screen():
    s = Screen(8, "Form 22.0, front", TITLE)
    s.section("1. The minor and the applicant")
    s.field(4, "Name of the minor")
    s.field(5, "Age", width=80)
    s.field(7, "Date of birth", width=160)
    s.field(6, "Residence of the minor")
    s.note("The minor's name, age, birth date and residence come from the general information "
           "page.", lines=1)
    s.field(11, "The applicant's relationship to the minor")
    s.field(10, "Guardian of the minor's estate, if appointed")
    s.section("2. The minor's parents")
    s.field(13, "Mother")
    s.field(15, "Father")
    s.field(16, "Address of the parents (or the custodial parent)")
    s.check(14, "The minor lives with both parents")
    s.field(17, "Parent without custody, with address")
    s.section("3. The injury and the claim")
    s.field(9, "Date of the injury", width=160)
    s.memo(8, "How the minor was injured, and the injuries", lines=3, tab_moves_on=True)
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
    s.check(34, "No additional consideration is paid to anyone other than the minor")
    s.check(35, "Additional consideration is paid to other persons because of the incident")
    s.field(36, "Who receives it, and how much")
    s.section("7. Depository")
    s.field(18, "Financial institution proposed (name, address)")
    return s.xml()


def template():
    head = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 67 and 68")
    body = [
        par("The applicant(s) state(s) to the court:", after=60),
        numbered(1, r"\b The minor.\b0  %s, age %s, born %s, resides at %s. Relationship of "
                    r"the applicant(s) to the minor: %s. Guardian of the minor's estate, if one "
                    r"has been appointed: %s."
                 % (text(4), text(5), date(7), text(6), text(11), blank(10)), after=40),
        numbered(2, r"\b The parents.\b0  The minor's mother is %s and the minor's father is "
                    r"%s. Their address, or that of the parent with whom the minor lives, is %s."
                    % (text(13), text(15), text(16)), after=40),
        option(14, "The minor lives with both parents.", after=40),
        par(r"Parent without custody, entitled to seven days' notice of the hearing unless "
            r"waived (Sup.R. 68): %s." % blank(17), left=360, after=40),
        numbered(3, r"\b The injury.\b0  On %s the minor was injured as follows: %s The claim "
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
        check_amount(22, "The applicant(s) believe(s) that the settlement is in the best interest "
                         "of the minor and ask(s) the court to approve it, and to authorize the "
                         "applicant(s) to sign a %s, for the total sum of" % blank(23), 24,
                     after=60),
        numbered(5, r"\b Payments from the settlement.\b0  The applicant(s) ask(s) that these be "
                    r"paid from the settlement, subject to the approval of the court:", after=40),
        check_amount(27, "Medical and other expenses, to be paid to %s" % blank(32), 28),
        option(29, "Attorney fees and expenses of litigation:", after=20),
        amount_under("Attorney fees", 30, after=20),
        amount_under("Expenses of litigation", 31, after=40),
        par(r"Fee arrangement with counsel: %s." % text(33), left=660, after=60),
        numbered(6, r"\b Additional consideration.\b0", after=40),
        option(34, "No additional consideration is being paid to any person other than the "
                   "minor as a result of the incident.", after=40),
        option(35, "The following additional consideration is being paid to persons other than "
                   "the minor as a result of the incident: %s." % blank(36), after=60),
        numbered(7, r"\b Depository.\b0  Financial institution proposed for the deposit of the "
                    r"minor's money (the net proceeds and their disposition are set out on the "
                    r"reverse): %s." % text(18)),
        footer(FORM, TITLE),
    ]
    return rtf(head + at_size(body, 18))


SCREENS = {"page8.psf": screen}
TEMPLATES = {"PAGE8.RTF": template}

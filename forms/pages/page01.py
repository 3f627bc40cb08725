"""Form 14.0, application to approve settlement and distribution of wrongful death and survival
claims: the front page (page 1)."""
from blocks_wrongfuldeath import check_amount, screen_amount_lines
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import (amount_line, caption, check_line, date, footer, numbered, par,
                              text)

FORM = "14.0"
TITLE = ("Application to Approve Settlement and Distribution of Wrongful Death and Survival "
         "Claims")


def screen():
    s = Screen(1, "Form 14.0, front", TITLE)
    s.section("The applicant and the decedent")
    s.field(9, "Date the applicant was appointed fiduciary")
    s.field(8, "Date of the decedent's death")
    s.field(33, "Whose wrongful act caused the death")
    s.memo(12, "How the death was caused", lines=4, tab_moves_on=True)
    s.section("1. The action")
    s.check(25, "An action is pending")
    s.field(26, "Court")
    s.field(27, "Case number of the action")
    s.check(28, "No action has been filed")
    s.section("2. The settlement")
    s.check_amounts(4, "The claims are settled for the total sum of", [5])
    s.check_amounts(6, "The applicant believes the settlement is fair and reasonable", [7])
    s.check_amounts(10, "The applicant asks for authority to accept the settlement and to sign "
                        "a release", [11])
    s.section("3. Payments proposed from the settlement")
    s.check_amounts(13, "Funeral and burial expenses", [14])
    s.check_amounts(15, "Fiduciary fees and expenses", [16])
    s.check(17, "Attorney fees and expenses of litigation")
    s.field(20, "Contingent fee (percentage of the recovery)", width=120)
    screen_amount_lines(s, [(18, "Attorney fees"), (19, "Expenses of litigation")])
    s.check(36, "The contingent fee agreement was approved by the court")
    s.field(37, "Date of that approval")
    s.check_amounts(29, "Hospital and medical expenses of the last illness", [30])
    s.check_amounts(31, "Reimbursement of a subrogation claim or lien", [32])
    s.field(34, "Holder of the claim or lien")
    s.section("4. Net proceeds and their allocation")
    s.check_amounts(21, "Allocate the net proceeds between the wrongful death and the survival "
                        "claim", [(22, "Net proceeds"), (23, "Wrongful death claim"),
                                  (24, "Survival claim")])
    s.memo(35, "Reasons for the allocation", lines=4, tab_moves_on=True)
    s.section("5. Notice")
    s.check(38, "Every interested person has signed a waiver and consent (Form 14.1)")
    s.check(39, "Notice of the hearing is to be given to those who have not waived")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "R.C. 2125.02 and 2125.03")
    body += [
        par(r"The applicant, the fiduciary of the estate of %s, appointed on %s, states that "
            r"the decedent died on %s, and that the death was caused by the wrongful act, "
            r"neglect or default of %s, as follows: %s" % (text(2), date(9), date(8), text(33),
                                                          text(12))),
        numbered(1, "The action:", after=40),
        check_line(25, r"An action is pending in %s, Case No. %s." % (text(26), text(27)),
                   after=40),
        check_line(28, "No action has been filed."),
        numbered(2, "The settlement:", after=40),
        check_line(4, "The wrongful death and survival claims have been settled for the total "
                      "sum of %s." % (r"\b $" + m_amount(5) + r"\b0 ")),
        check_line(6, "The applicant believes that the settlement of $%s is fair and "
                      "reasonable and in the best interests of the beneficiaries." % m_amount(7)),
        check_line(10, "The applicant asks for authority to accept $%s and to execute a release "
                       "of all claims." % m_amount(11)),
        numbered(3, "The applicant proposes to pay from the settlement:", after=40),
        check_amount(13, "Funeral and burial expenses", 14),
        check_amount(15, "Fiduciary fees and expenses", 16),
        check_line(17, r"Attorney fees, a contingent fee of %s of the recovery, and expenses of "
                       r"litigation:" % m_percent(20), after=0),
        amount_line("Attorney fees", 18),
        amount_line("Expenses of litigation", 19),
        check_line(36, r"The contingent fee agreement was approved by the court on %s."
                   % date(37), left=720),
        check_amount(29, "Hospital and medical expenses of the last illness", 30),
        check_amount(31, "Reimbursement of a subrogation claim or lien held by %s" % text(34), 32),
        numbered(4, "Net proceeds and their allocation:", after=40),
        check_line(21, "The net proceeds are allocated between the wrongful death claim and the "
                       "survival claim as follows:", after=0),
        amount_line("Net proceeds", 22),
        amount_line("Wrongful death claim (R.C. 2125.02)", 23),
        amount_line("Survival claim (R.C. 2305.21)", 24),
        par(r"Reasons for the allocation: %s" % text(35), left=720),
        numbered(5, "Notice:", after=40),
        check_line(38, "Every interested person has signed a waiver of notice and consent "
                       "(Form 14.1).", after=40),
        check_line(39, "Notice of the hearing should be given to the interested persons who "
                       "have not waived it."),
        par(r"The beneficiaries and the survival claimants are listed on the back of this "
            r"application and on its continuation sheets.", before=120),
        footer(FORM, TITLE),
    ]
    return rtf(body)


def m_amount(index):
    return "/$%d/" % index


def m_percent(index):
    return "/%%%d/" % index


SCREENS = {"page1.psf": screen}
TEMPLATES = {"PAGE1.RTF": template}

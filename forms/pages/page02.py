"""Form 14.0, application to approve settlement and distribution of wrongful death and survival
claims: the back page (page 2), with the first two next of kin and survival claimants, the
prayer, the signatures and the oath."""
from blocks_wrongfuldeath import (PAGE_SAFE_END, TITLE_14_0, back_heading, person_rows,
                                  screen_person_table, side_by_side, sworn)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import SMALL_SIZE, blank_line, box, date, numbered, par, text

KIN_HELP = ("The first two persons marked 14.0 Kin in the kin worksheet, with the amount the "
            "worksheet gives each. Further kin go on the next of kin continuation sheets.")
SURVIVOR_HELP = ("The first two persons marked 14.0 Survivor in the kin worksheet. Further "
                 "claimants go on the survival claimant continuation sheets.")


def screen():
    s = Screen(2, "Form 14.0, back", TITLE_14_0, caption=False)
    s.note("The back of the application: the first two next of kin and survival claimants, "
           "the prayer and the signatures. Change a person in the kin worksheet.", lines=2)
    s.field(0, "The matter, at the head of the page")
    s.section("6. The next of kin and their proposed shares")
    s.check(1, "The next of kin of the decedent and the share proposed for each are listed")
    screen_person_table(s, 2, 2, help_text=KIN_HELP, amount_label="Share", number_from=1)
    s.section("7. The survival claimants")
    s.check(32, "The persons entitled to the survival claim are listed")
    screen_person_table(s, 33, 2, amount=False, help_text=SURVIVOR_HELP, number_from=1)
    s.section("8. and 9. The proposed distribution and the prayer")
    s.check(15, "The beneficiaries of full age have agreed to the proposed distribution")
    s.check(16, "The court is asked to divide the proceeds equitably (R.C. 2125.03(A)(1))")
    s.memo(14, "Reasons for the proposed shares", lines=4, tab_moves_on=True)
    s.section("Signatures")
    s.field(17, "Date the applicant signs")
    s.field(62, "Applicant")
    s.field(60, "Attorney for the applicant")
    s.field(61, "Attorney registration number", width=160)
    s.section("Oath before the court")
    s.field(18, "Date the application is sworn to")
    s.field(66, "Probate judge")
    return s.xml()


def template():
    body = [
        back_heading(0, "14.0", "PAGE 2"),
        numbered(6, r"%s\~The next of kin of the decedent, for whose exclusive benefit the "
                    r"wrongful death claim is brought (R.C. 2125.02(A)(1)), and the share "
                    r"of the wrongful death proceeds proposed for each, are:" % box(1),
                 align="l"),
    ]
    body += person_rows(2, 2, amount_header="Share ($)")
    body += [
        par("Further next of kin, if any, are listed on the next of kin continuation sheets "
            "attached to this application.", size=SMALL_SIZE, left=360, after=160),
        numbered(7, r"%s\~The persons entitled to the survival claim (R.C. 2305.21), which "
                    r"passes through the decedent's estate, are:" % box(32), align="l"),
    ]
    body += person_rows(33, 2, amount=False)
    body += [
        par("Further survival claimants, if any, are listed on the survival claimant "
            "continuation sheets attached to this application.", size=SMALL_SIZE, left=360,
            after=160),
        numbered(8, r"%s\~The beneficiaries of full age have agreed to the proposed "
                    r"distribution.\line %s\~The applicant asks the court to divide the proceeds "
                    r"equitably under R.C. 2125.03(A)(1), having due regard for the injury and "
                    r"loss of each beneficiary and for each one's age and condition."
                 % (box(15), box(16)), align="l"),
        par(r"The shares are proposed for these reasons: %s" % text(14), left=360, after=160),
        numbered(9, "The applicant asks the court to approve the settlement, the payments and "
                    "the allocation proposed in this application, and to order the "
                    "wrongful death proceeds distributed as proposed."),
        par(r"Date: %s" % date(17), before=120, after=0),
        side_by_side([r"\~", blank_line(4320), text(60),
                      r"Attorney Registration No. %s" % text(61),
                      r"\fs16 Attorney for the applicant"],
                     [r"\~", blank_line(4320), text(62), r"\fs16 Applicant"]),
        par("The applicant, being sworn, says that the facts stated in this application are "
            "true to the best of the applicant's knowledge and belief.", before=240, after=0),
    ]
    body += sworn(18, text(66), "applicant")
    body.append(PAGE_SAFE_END)
    return rtf(body)


SCREENS = {"page2.psf": screen}
TEMPLATES = {"PAGE2.RTF": template}

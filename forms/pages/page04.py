"""Form 14.2, entry approving settlement and distribution of wrongful death and survival claims:
the front page (page 4, copy 0), with the findings, the amounts approved and the first five
beneficiaries. Further beneficiaries go on the continuation copies laid out by page 20."""
from blocks_wrongfuldeath import (CITATION, TITLE_14_0, TITLE_14_2, check_amount, person_rows,
                                  screen_check_typed_amount, screen_person_table)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import (SMALL_SIZE, amount, amount_line, box, caption, check_line, date,
                              footer, numbered, par, text)

PERSONS_HELP = ("The first five persons marked 14.2 Judgment Entry in the kin worksheet, with "
                "the amount the worksheet gives each. Further persons go on the continuation "
                "sheets of the entry, 18 to a sheet.")
TYPED_HELP = ("Type the amount the court approves, as the application (Form 14.0) shows it "
              "from the accounting rows marked %s.")


def screen():
    s = Screen(4, "Form 14.2, front", TITLE_14_2)
    s.section("The hearing")
    s.field(17, "Date of the hearing")
    s.check(18, "Every interested person waived notice and consented (Form 14.1)")
    s.check(49, "Notice of the hearing was given to those who did not waive it")
    s.section("1. The settlement")
    s.check_amounts(4, "The settlement is approved; the fiduciary may accept it and sign a "
                       "release", [5])
    s.section("2. Payments approved")
    s.check_amounts(6, "Funeral and burial expenses", [7])
    s.check_amounts(8, "Fiduciary fees and expenses", [9])
    s.check_amounts(10, "Attorney fees and expenses of litigation",
                    [(12, "Attorney fees"), (11, "Expenses of litigation")])
    screen_check_typed_amount(s, 50, "Hospital and medical expenses of the last illness", 51,
                              TYPED_HELP % "Hosp/Med Exps")
    screen_check_typed_amount(s, 52, "Reimbursement of a subrogation claim or lien", 54,
                              TYPED_HELP % "Subrogation")
    s.field(53, "Holder of the claim or lien")
    s.section("3. Net proceeds and their allocation")
    s.check_amounts(13, "The net proceeds are allocated between the two claims",
                    [(14, "Net proceeds"), (15, "Wrongful death claim"), (16, "Survival claim")])
    s.section("4. Distribution of the wrongful death proceeds")
    screen_person_table(s, 19, 5, help_text=PERSONS_HELP, number_from=1)
    return s.xml()


def template():
    body = caption(TITLE_14_2.upper(), CITATION)
    body += [
        par(r"This matter came on for hearing on %s, on the fiduciary's %s (Form 14.0). The court "
            r"finds that:" % (date(17), TITLE_14_0), after=40),
        check_line(18, "every interested person has waived notice of the hearing and consented "
                       "to the settlement and the distribution (Form 14.1);", after=40),
        check_line(49, "notice of the hearing was given to every interested person who did not "
                       "waive it.", after=120),
        numbered(1, r"%s\~The settlement of the wrongful death and survival claims for the total "
                    r"sum of %s is fair and reasonable and is approved. The fiduciary is "
                    r"authorized to accept it and to execute a release of all claims."
                 % (box(4), r"\b $" + amount(5) + r"\b0 "), align="l"),
        numbered(2, "The court approves the payment from the settlement of:", after=40),
        check_amount(6, "Funeral and burial expenses", 7),
        check_amount(8, "Fiduciary fees and expenses", 9),
        check_line(10, "Attorney fees and expenses of litigation:", after=0),
        amount_line("Attorney fees", 12),
        amount_line("Expenses of litigation", 11),
        check_amount(50, "Hospital and medical expenses of the last illness", 51),
        check_amount(52, r"Reimbursement of a subrogation claim or lien held by %s" % text(53),
                     54),
        numbered(3, r"%s\~The net proceeds are allocated between the wrongful death claim and the "
                    r"survival claim:" % box(13), align="l", before=80, after=0),
        amount_line("Net proceeds", 14),
        amount_line("Wrongful death claim (R.C. 2125.02), distributed as ordered below", 15),
        amount_line("Survival claim (R.C. 2305.21), paid to the fiduciary for the estate", 16),
        numbered(4, "The wrongful death proceeds are distributed to the following "
                    "beneficiaries, and to those on the continuation sheets of this entry, if "
                    "any, in the amounts shown:", align="l", before=80),
    ]
    body += person_rows(19, 5, number_from=1)
    body += [
        par("The entry continues on its back page.", size=SMALL_SIZE, align="r", after=0),
        footer("14.2", TITLE_14_2),
    ]
    return rtf(body)


SCREENS = {"page4.psf": screen}
TEMPLATES = {"PAGE4.RTF": template}

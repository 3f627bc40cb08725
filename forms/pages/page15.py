"""Retainer and contingent fee agreement, first page (page 15): the engagement, the claim, the
fee, the expenses and the liens. The agreement speaks in the first person, singular for one
client and plural for two; the calculation writes every word that changes."""
from blocks_misc import (agreement_title, box_item, clause, clause_text, edit_row, initials,
                         page_foot, sub_item)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import date, text

TITLE = "Retainer and Contingent Fee Agreement"


def m_percent(index):
    return "/%%%d/" % index


def screen():
    s = Screen(15, "Retainer agreement, page 1", TITLE + " (claim for wrongful death or "
               "personal injury)", caption=False)
    s.note("The agreement speaks for the client, or for both clients when the general "
           "information names a second client: I and me become we and us throughout.", lines=2)
    s.section("1. Engagement")
    s.field(0, "Who retains the attorney")
    s.field(1, "Attorney retained")
    s.field(4, "Capacity in which the client signs",
            help="Printed after \"to represent me\": e.g. as administrator of the Estate of "
                 "Harold J. Whitcombe, deceased, or as the parents and natural guardians of "
                 "Emma R. Kowalczyk, a minor. Leave it empty when the client signs for "
                 "himself or herself.")
    edit_row(s, [(None, 5, 60), (None, 2, 60), (None, 7, 60), (None, 9, 90)],
             label="The agreement says", label_width=338,
             help="The words the agreement uses for the client: I, me, my and I am for one "
                  "client; we, us, our and we are when the general information names a "
                  "second client.")
    s.section("2. The claim")
    s.memo(6, "The claim is for (what and how it arose)", lines=4)
    s.field(10, "Date of the incident or injury")
    s.field(8, "Against whom")
    s.section("3. The fee, as a percentage of the gross recovery")
    s.field(11, "Resolved before a lawsuit is filed", width=120)
    s.field(12, "Resolved after a lawsuit is filed", width=120)
    s.field(13, "Resolved after an appeal is taken", width=120)
    s.section("5. Expenses advanced by the attorney")
    s.radio(14, "Repaid from the recovery before the fee is computed")
    s.radio(15, "Repaid from the recovery after the fee is computed")
    s.check(16, "If nothing is recovered, the client owes nothing for the expenses")
    s.check(17, "The client repays the expenses even if nothing is recovered")
    return s.xml()


def template():
    body = agreement_title(TITLE.upper(), r"Claim for wrongful death or personal injury, "
                                          r"subject to the approval of the probate court")
    body += [
        clause(1, "Engagement",
               r"%s, retain %s, attorney at law (the \ldblquote Attorney\rdblquote ), to "
               r"represent %s %s in the claim described in paragraph 2."
               % (text(0), text(1), text(2), text(4))),
        clause(2, "The claim",
               r"The claim is for %s. It arises from the incident of %s and is made against "
               r"%s, and against every other person, company or insurer that may be "
               r"responsible (the \ldblquote Claim\rdblquote ). The Attorney will investigate "
               r"the Claim, negotiate with those responsible and their insurers, bring and "
               r"prosecute a lawsuit where the Attorney judges it necessary, and prepare and "
               r"present the applications, entries and reports that the probate court requires "
               r"for the settlement of the Claim."
               % (text(6), date(10), text(8))),
        clause(3, "The fee",
               r"For these services %s agree to pay the Attorney a fee that depends on the "
               r"outcome: a percentage of the gross recovery, that is, of everything recovered "
               r"on the Claim by settlement, judgment, arbitration or otherwise, before any "
               r"expense, lien or subrogation claim is deducted. The percentage is:"
               % text(3), after=40),
        sub_item("a", r"%s if the Claim is resolved before a lawsuit is filed;" % m_percent(11)),
        sub_item("b", r"%s if the Claim is resolved after a lawsuit is filed;" % m_percent(12)),
        sub_item("c", r"%s if the Claim is resolved after an appeal is taken by any party."
                 % m_percent(13), after=80),
        clause_text(r"Where a recovery is paid over time (a structured settlement or an "
               r"annuity), the fee is computed on what the payments cost the party who buys "
               r"them, and is paid from the sum paid at the settlement. The fee and the "
               r"expenses are paid only as the probate court allows (paragraph 7)."),
        clause(4, "No recovery, no fee",
               r"If nothing is recovered on the Claim, %s owe the Attorney no fee." % text(3)),
        clause(5, "Expenses",
               r"The Attorney may advance the expenses of pursuing the Claim, such as filing "
               r"fees and court costs, court reporters and transcripts, experts and "
               r"consultants, medical records and reports, investigation, travel and copying. "
               r"The Attorney will consult %s before retaining an expert witness. The Attorney "
               r"will keep an account of every expense advanced. The expenses advanced are "
               r"repaid to the Attorney out of the recovery:" % text(2), after=40),
        box_item(14, "deducted from the gross recovery before the fee is computed;"),
        box_item(15, "deducted after the fee is computed.", after=60),
        box_item(16, r"If nothing is recovered, %s owe nothing for the expenses advanced."
                 % text(3)),
        box_item(17, r"%s will repay the expenses advanced even if nothing is recovered."
                 % text(5), after=100),
        clause(6, "Medical bills, liens and subrogation",
               r"Medical bills, liens and subrogation claims (of health insurers, Medicare, "
               r"Medicaid, workers' compensation and the like) are neither part of the fee nor "
               r"expenses of the Claim. They are paid out of %s share of the recovery, as the "
               r"probate court approves, and the Attorney may negotiate them for %s. Under the "
               r"law of Ohio the money recovered for a wrongful death belongs to the "
               r"beneficiaries the probate court names, and the recovery of a minor or an "
               r"adult ward is paid as the court orders; %s aware that the court, not this "
               r"agreement, decides how the recovery is divided." % (text(7), text(2), text(9))),
        page_foot(r"Retainer and Contingent Fee Agreement, page 1 of 2", initials()),
    ]
    return rtf(body)


SCREENS = {"page15.psf": screen}
TEMPLATES = {"PAGE15.RTF": template}

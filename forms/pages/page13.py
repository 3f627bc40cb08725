"""Form 22.4, report of distribution of a minor's claim, with the entry approving it
(page 13)."""
from blocks_minors import (IMPOUNDED, applicants_cell, at_size, blank, check_amount, deductions,
                           entry_close, option, side_by_side, signature_cell, total_line)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, date, footer, par, text

FORM = "22.4"
TITLE = "Report of Distribution of Minor's Claim and Entry"


def screen():
    s = Screen(13, "Form 22.4", TITLE)
    s.field(4, "Date of the entry approving the settlement", width=160)
    s.section("1. The settlement received and the deductions paid")
    s.field(5, "Gross settlement received", width=150)
    s.field(6, "Medical expenses", width=150)
    s.field(7, "Medical expenses paid to or through")
    s.field(8, "Expenses of litigation", width=150)
    s.field(9, "Expenses of litigation paid to or through")
    s.field(10, "Attorney fees", width=150)
    s.field(11, "Attorney fees paid to")
    s.field(12, "Loss of services of the parents", width=150)
    s.field(13, "Loss of services paid to")
    s.field(14, "Other expenses", width=150)
    s.field(39, "Other expenses paid to")
    s.field(15, "Total deductions", width=150)
    s.field(16, "Net proceeds", width=150)
    s.section("2. How the net proceeds were distributed")
    s.check_amounts(27, "Deposited in a financial institution in the minor's name", [29])
    s.field(28, "Financial institution")
    s.check_amounts(19, "Paid to the guardian of the minor's estate", [21])
    s.field(20, "Guardian of the estate")
    s.check_amounts(22, "Delivered to the parents for the minor's use and benefit", [26])
    s.field(23, "Mother")
    s.field(24, "Father")
    s.field(25, "Address")
    s.check_amounts(17, "Used to buy a structured settlement or annuity", [18])
    s.field(36, "Issuer and terms")
    s.check_amounts(30, "Distributed in another way", [31])
    s.field(38, "How")
    s.field(32, "Balance not distributed", width=150)
    s.check(41, "The verification of receipt and deposit (Form 22.3) has been filed")
    s.section("3. Signatures and the entry")
    s.field(40, "Date of the report", width=160)
    s.field(35, "Applicant(s)")
    s.field(33, "Attorney")
    s.field(34, "Registration number", width=160)
    s.field(37, "Probate judge")
    return s.xml()


def template():
    head = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 67")
    body = [
        par(r"The applicant(s) report(s) the distribution of the settlement of the minor's claim "
            r"approved by the entry of %s:" % date(4), after=60),
    ]
    body += deductions(("Gross settlement received", 5), [
        ("Medical expenses", text(7), 6),
        ("Expenses of litigation", text(9), 8),
        ("Attorney fees", text(11), 10),
        ("Loss of services of the parents", text(13), 12),
        ("Other expenses", text(39), 14),
    ], [("Total deductions", 15), ("Net proceeds", 16)])
    body += [
        par("", after=60),
        par("The net proceeds were distributed as follows:", after=40),
        check_amount(27, "deposited in %s, %s" % (blank(28), IMPOUNDED), 29, after=40),
        check_amount(19, "paid to %s, guardian of the minor's estate" % blank(20), 21, after=40),
        check_amount(22, "delivered to the minor's parents, %s and %s, %s, for the minor's use "
                         "and benefit" % (blank(23), blank(24), blank(25)), 26, after=40),
        check_amount(17, "used to buy a structured settlement or annuity for the minor: %s"
                     % blank(36), 18, after=40),
        check_amount(30, "distributed as follows: %s" % blank(38), 31, after=40),
        total_line("Balance not distributed", 32, after=40),
        option(41, "The verification of receipt and deposit (Form 22.3) has been filed.",
               after=60),
        par(r"Date: %s" % date(40), after=0),
    ]
    body += side_by_side(signature_cell(text(33), [r"Attorney Registration No. %s" % text(34)],
                                        "Attorney for the applicant(s)"),
                         applicants_cell(text(35)), before=240)
    body += [
        par(r"\b ENTRY\b0 ", align="c", before=120, after=40),
        par("The court finds that the net proceeds of the minor's claim have been distributed as "
            "this report sets out, and approves the report."),
    ]
    body += entry_close(None, 37, before=200)
    body += [footer(FORM, TITLE)]
    return rtf(head + at_size(body, 19))


SCREENS = {"page13.psf": screen}
TEMPLATES = {"PAGE13.RTF": template}

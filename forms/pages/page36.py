"""Form 22.7, report of distribution of an adult ward's claim, with the entry approving it
(page 36)."""
from blocks_minors import (at_size, blank, check_amount, deductions, entry_close, option,
                           side_by_side, signature_cell, total_line)
from rtf_house import TEXT_WIDTH
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import amount, caption, date, footer, par, text

FORM = "22.7"
TITLE = "Report of Distribution and Entry"


def screen():
    s = Screen(36, "Form 22.7", TITLE)
    s.field(4, "Date of the entry approving the settlement", width=160)
    s.section("1. The settlement received and the deductions paid")
    s.field(5, "Gross settlement received", width=150)
    s.field(6, "Medical expenses", width=150)
    s.field(7, "Medical expenses paid to or through")
    s.field(8, "Expenses of litigation", width=150)
    s.field(9, "Expenses of litigation paid to or through")
    s.field(10, "Attorney fees", width=150)
    s.field(11, "Attorney fees paid to")
    s.field(14, "Other expenses", width=150)
    s.field(13, "Other expenses paid to")
    s.field(15, "Total deductions", width=150)
    s.field(16, "Net proceeds", width=150)
    s.section("2. How the net proceeds were distributed")
    s.check_amounts(17, "Paid to the guardian and added to the guardianship estate", [18])
    s.check_amounts(19, "Deposited in a financial institution for the ward", [21])
    s.field(20, "Financial institution")
    s.check_amounts(30, "Used to buy a structured settlement or annuity", [31])
    s.field(36, "Issuer and terms")
    s.field(41, "Other distribution: to whom and how")
    s.field(42, "Amount of the other distribution", width=150)
    s.field(32, "Balance not distributed", width=150)
    s.check(38, "The verifications of receipt and deposit (Form 22.3) have been filed")
    s.section("3. Signatures and the entry")
    s.field(40, "Date of the report", width=160)
    s.field(35, "Guardian(s) of the estate")
    s.field(33, "Attorney")
    s.field(34, "Registration number", width=160)
    s.field(37, "Probate judge")
    return s.xml()


def template():
    head = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 69")
    body = [
        par(r"The guardian of the estate reports the distribution of the settlement of the "
            r"ward's claim approved by the entry of %s:" % date(4), after=60),
    ]
    body += deductions(("Gross settlement received", 5), [
        ("Medical expenses", text(7), 6),
        ("Expenses of litigation", text(9), 8),
        ("Attorney fees", text(11), 10),
        ("Other expenses", text(13), 14),
    ], [("Total deductions", 15), ("Net proceeds", 16)])
    body += [
        par("", after=60),
        par("The net proceeds were distributed as follows:", after=40),
        check_amount(17, "paid to the guardian and added to the guardianship estate", 18,
                     after=40),
        check_amount(19, "deposited in %s in the name of the guardian for the ward" % blank(20),
                     21, after=40),
        check_amount(30, "used to buy a structured settlement or annuity for the ward: %s"
                     % blank(36), 31, after=40),
        r"\pard\plain\f4\fs20\ql\li660\sa40\tqr\tldot\tx%d distributed otherwise: %s\tab $%s\par"
        % (TEXT_WIDTH, blank(41), amount(42)),
        total_line("Balance not distributed", 32, after=40),
        option(38, "The verifications of receipt and deposit (Form 22.3) have been filed.",
               after=60),
        par(r"Date: %s" % date(40), after=0),
    ]
    body += side_by_side(signature_cell(text(33), [r"Attorney Registration No. %s" % text(34)],
                                        "Attorney for the guardian"),
                         signature_cell(text(35), [], "Guardian of the estate"), before=240)
    body += [
        par(r"\b ENTRY\b0 ", align="c", before=120, after=40),
        par("The court finds that the net proceeds of the ward's claim have been distributed as "
            "this report sets out, and approves the report."),
    ]
    body += entry_close(None, 37, before=200)
    body += [footer(FORM, TITLE)]
    return rtf(head + at_size(body, 19))


SCREENS = {"page36.psf": screen}
TEMPLATES = {"PAGE36.RTF": template}

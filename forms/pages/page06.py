"""Form 14.3, report of distribution of wrongful death and survival claims: the front page (page
6, copy 0), with the amounts received and paid, the balance, the first seven beneficiaries, and
the signatures of the fiduciary and the attorney. Further beneficiaries go on the continuation
copies laid out by page 21."""
from blocks_wrongfuldeath import (TITLE_14_3, check_amount, persons_table, screen_table,
                                  side_by_side)
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import (amount, amount_line, blank_line, caption, date, footer, numbered,
                              par, text)

PERSONS_HELP = ("The first seven persons marked 14.3 Distribution Report in the kin worksheet, "
                "with the amount the worksheet gives each. Further persons go on the "
                "continuation sheets of the report, 39 to a sheet.")
TYPED_HELP = "Type the amount paid, as the entry (Form 14.2) approved it."
BENEFICIARY_WIDTHS = [7272, 2304]   # with the number column, the text width


def screen():
    s = Screen(6, "Form 14.3, front", TITLE_14_3)
    s.field(4, "Date of the entry approving the settlement")
    s.field(30, "The entry's continuation sheets")
    s.section("1. Received")
    s.field(5, "Amount received from the settlement")
    s.section("2. Paid from the settlement")
    s.field(37, "Funeral and burial expenses paid to")
    s.field(6, "Funeral and burial expenses", width=150)
    s.field(7, "Fiduciary fees paid to")
    s.field(8, "Fiduciary fees", width=150)
    s.field(9, "Expenses of litigation paid to")
    s.field(10, "Expenses of litigation", width=150)
    s.field(11, "Attorney fees paid to")
    s.field(12, "Attorney fees", width=150)
    s.field(13, "Survival claim, transferred to the estate", width=150)
    s.field(14, "Total of the payments", width=150)
    s.section("3. Balance")
    s.field(15, "Balance after the payments", width=150)
    s.section("4. Paid from the balance")
    s.check(38, "Hospital and medical expenses of the last illness were paid")
    s.field(39, "Paid to")
    s.field(40, "Amount", width=150, help=TYPED_HELP)
    s.check(41, "A subrogation claim or lien was reimbursed")
    s.field(42, "Paid to")
    s.field(43, "Amount", width=150, help=TYPED_HELP)
    s.section("5. Distributed to the wrongful death beneficiaries")
    screen_table(s, ["Beneficiary", "Amount"], [480, 150],
                 [[16 + 2 * c, 17 + 2 * c] for c in range(7)], PERSONS_HELP, 17,
                 row_labels=["%d." % (c + 1) for c in range(7)])
    s.field(31, "Total distributed", width=150)
    s.section("Signatures")
    s.field(32, "Date the fiduciary signs")
    s.field(36, "Fiduciary")
    s.field(34, "Attorney for the fiduciary")
    s.field(35, "Attorney registration number", width=160)
    return s.xml()


def template():
    body = caption(TITLE_14_3.upper(), "R.C. 2125.03")
    body += [
        # Answer 30 says whether the entry had continuation sheets, so it goes with the entry.
        par(r"The fiduciary reports the receipt and the distribution of the proceeds of the "
            r"wrongful death and survival claims, as the court ordered by its entry (Form 14.2) "
            r"of %s %s:" % (date(4), text(30)), after=120),
        numbered(1, r"Received from the settlement\tab $%s" % amount(5), after=80)
        .replace(r"\pard", r"\pard\tqr\tldot\tx10080", 1),
        numbered(2, "Paid from the settlement:", after=40),
        amount_line(r"Funeral and burial expenses, paid to %s" % text(37), 6, left=360),
        amount_line(r"Fiduciary fees, paid to %s" % text(7), 8, left=360),
        amount_line(r"Expenses of litigation, paid to %s" % text(9), 10, left=360),
        amount_line(r"Attorney fees, paid to %s" % text(11), 12, left=360),
        amount_line("Survival claim, transferred to the estate", 13, left=360),
        amount_line(r"\b Total of the payments above\b0 ", 14, left=360),
        numbered(3, r"\b Balance\b0  after the payments above\tab $%s" % amount(15), before=80)
        .replace(r"\pard", r"\pard\tqr\tldot\tx10080", 1),
        numbered(4, "Paid from the balance:", after=40),
        check_amount(38, r"Hospital and medical expenses of the last illness, paid to %s"
                     % text(39), 40),
        check_amount(41, r"Subrogation claim or lien, paid to %s" % text(42), 43),
        numbered(5, "Distributed to the wrongful death beneficiaries:", before=80, after=40),
    ]
    rows = [[text(16 + 2 * c), r"\qr " + amount(17 + 2 * c)] for c in range(7)]
    body += persons_table(["Beneficiary", r"\qr Amount ($)"], BENEFICIARY_WIDTHS, rows,
                          number_from=1)
    body += [
        amount_line(r"\b Total distributed to the wrongful death beneficiaries\b0 ", 31,
                    left=360),
        par("The fiduciary states that this report is true and complete.", before=160,
            after=0),
        par(r"Date: %s" % date(32), before=80, after=0),
        side_by_side([r"\~", blank_line(4320), text(34),
                      r"Attorney Registration No. %s" % text(35),
                      r"\fs16 Attorney for the fiduciary"],
                     [r"\~", blank_line(4320), text(36), r"\fs16 Fiduciary"]),
        par("The report continues on its back page.", size=16, align="r", after=0),
        footer("14.3", TITLE_14_3),
    ]
    return rtf(body)


SCREENS = {"page6.psf": screen}
TEMPLATES = {"PAGE6.RTF": template}

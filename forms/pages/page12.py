"""Form 22.3, verification of receipt and deposit (page 12): the financial institution's own
statement, one copy per deposit."""
from blocks_minors import blank, option, signature_cell
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import amount, caption, date, footer, numbered, par, text

FORM = "22.3"
TITLE = "Verification of Receipt and Deposit"


def screen():
    s = Screen(12, "Form 22.3", TITLE)
    s.note("One copy for each deposit: the financial institution completes it, and the "
           "attorney files it within seven days of the entry. Add copies with New.", lines=2)
    s.section("1. The financial institution")
    s.field(5, "Name of the financial institution")
    s.field(6, "Street address")
    s.field(7, "City, state and ZIP code")
    s.section("2. The deposit")
    s.field(9, "Date of the deposit", width=160)
    s.field(8, "Amount received and deposited", width=150)
    s.field(10, "Type of account")
    s.field(11, "Last four digits of the account number", width=80)
    s.field(12, "Account in the name of")
    s.field(16, "Maturity date (certificate of deposit)", width=160)
    s.section("3. What the institution verifies")
    s.check(13, "It has received a copy of the court's entry ordering the deposit")
    s.field(4, "Date of that entry", width=160)
    s.check(14, "Principal and interest are impounded, released only on order of the court")
    s.check(15, "... or, for a minor, to the minor on reaching the age of eighteen")
    s.section("4. The officer who signs")
    s.field(17, "Name")
    s.field(18, "Title")
    s.field(19, "Telephone")
    s.field(20, "Date signed", width=160)
    return s.xml()


def template():
    body = caption(TITLE.upper(), "Sup.R. 67(C)")
    body += [
        par(r"The undersigned financial institution, %s, %s, %s, states to the court:"
            % (text(5), text(6), text(7)), after=120),
        numbered(1, r"On %s it received and deposited the sum of \b $%s\b0  in a %s, account "
                    r"number ending in %s, in the name of %s." % (date(9), amount(8), text(10),
                                                                   text(11), text(12))),
        numbered(2, "Maturity date, if the deposit is a certificate of deposit: %s." % blank(16),
                 after=120),
        option(13, "It has received a copy of the entry of this court of %s that orders the "
                   "deposit." % date(4), left=0),
        option(14, "The principal and the interest of the account are impounded and will be "
                   "released only on order of this court", left=0, after=20),
        option(15, "or, for a minor, to the minor on reaching the age of eighteen.", left=300,
               after=120),
        par("The full account number is given only on the confidential disclosure of personal "
            "identifiers filed with this verification (Sup.R. 45(D)).", after=60),
        par("The attorney files this verification with the court within seven days of the "
            "entry (Sup.R. 67(C)).", after=240),
        r"\pard\plain\f4\fs20\ql\li5040\sa0 \b %s\b0\par" % text(5),
        r"\pard\plain\f4\fs20\ql\li5040\sb360\sa0 By: %s\par" % signature_cell(
            text(17), [text(18), r"Telephone %s" % text(19), r"Date: %s" % date(20)]),
        footer(FORM, TITLE),
    ]
    return rtf(body)


SCREENS = {"page12.psf": screen}
TEMPLATES = {"PAGE12.RTF": template}

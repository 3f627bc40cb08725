"""Form 15.7, application for authority to expend funds (page 27), with the court's entry at
its foot: one copy per application. The applicant is the client, or both clients."""
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import (amount, attorney_block, blank_line, box, caption, check_line,
                              date, footer, judge_line, numbered, par, signature, text)

FORM = "15.7"
TITLE = "Application for Authority to Expend Funds"


def form_blank(marker):
    """An answer on an underlined blank, as a printed form has it: an empty answer prints an
    empty blank rather than 0.00. Amounts are kept as the amount field formats them (1,234.50),
    so they print as they stand."""
    return r"\ul\~\~\~%s\~\~\~\ulnone " % marker


def screen():
    s = Screen(27, "Form 15.7", TITLE)
    s.section("The applicant")
    s.field(22, "Applicant(s)")
    s.field(15, "Capacity (e.g. Guardian of the estate)")
    s.field(16, "Date the applicant was appointed")
    s.section("1. The ward's estate")
    s.field(10, "Personal property now held for the ward", width=150)
    s.field(11, "Yearly income of the ward's estate", width=150)
    s.section("2. The expenditure asked for")
    s.field(6, "What the money is for")
    s.field(12, "To whom the money is paid")
    s.check_amounts(4, "A single payment of", [5])
    s.check_amounts(7, "Payments at intervals, each of", [8])
    s.field(9, "How often and for how long")
    s.section("3. Why it is needed")
    s.memo(13, "Reasons for the expenditure", lines=4)
    s.section("4. Other support")
    s.check(14, "No person legally bound to support the ward is able to meet this need")
    s.section("Signatures")
    s.field(17, "Date of the application")
    s.field(30, "Attorney for the applicant")
    s.field(31, "Attorney registration number", width=160)
    s.field(32, "Attorney's street address")
    s.field(33, "Attorney's city, state and ZIP code")
    s.field(34, "Attorney's telephone")
    s.section("Entry")
    s.field(26, "Probate judge")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "R.C. 2111.13 and 2111.14")
    body += [
        par(r"Applicant(s): \b %s\b0 , %s, appointed %s." % (text(22), text(15), date(16)),
            align="l"),
        par(r"The applicant states:", after=60),
        numbered(1, r"The ward's estate now holds personal property of $%s and has a yearly "
                    r"income of $%s." % (amount(10), amount(11))),
        numbered(2, r"The applicant asks for authority to expend funds of the ward for %s, to "
                    r"be paid to %s:" % (text(6), text(12)), after=40),
        check_line(4, r"a single payment of $%s;" % form_blank(text(5)), after=20),
        check_line(7, r"payments of $%s each, %s." % (form_blank(text(8)), form_blank(text(9)))),
        numbered(3, r"The expenditure is necessary and in the best interest of the ward. %s"
                 % text(13)),
        numbered(4, r"%s\~No person legally bound to support the ward is able to meet this "
                    r"need." % box(14), align="l"),
        par(r"The applicant asks the Court to authorize the expenditure and will account for it "
            r"in the next account of the guardianship.", before=60),
        par(r"Date: %s" % date(17), before=60, after=0),
    ]
    body += signature(text(22), "Applicant(s)", before=240)
    body += attorney_block(text(30), text(32), text(33), text(34), text(31),
                           heading="Attorney for the applicant")
    body += [
        par(r"ENTRY", size=22, align="c", bold=True, before=120, after=60),
        par(r"Upon the application above, the Court finds that the expenditure is necessary "
            r"and in the best interest of the ward, and authorizes the applicant to expend funds "
            r"of the ward as set out in the application. The applicant shall account for the "
            r"expenditure in the next account."),
    ]
    body += [par(r"Date: %s" % blank_line(2880), before=360, after=0, align="l")]
    body += judge_line(text(26))
    body.append(footer(FORM, TITLE))
    return rtf(body)


SCREENS = {"page27.psf": screen}
TEMPLATES = {"PAGE27.RTF": template}

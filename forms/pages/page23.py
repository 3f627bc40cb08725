"""Judgment entry for attorney fees (page 23): the court allows the fee that the application
asked for, in words and in figures."""
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import amount, blank_line, box, caption, date, judge_line, par, text

TITLE = "Judgment Entry Allowing Attorney Fees"


def screen():
    s = Screen(23, "Judgment entry for attorney fees", TITLE)
    s.section("The application")
    s.field(7, "Attorney whose fees are allowed")
    s.field(12, "Whom the attorney represents (name and capacity)")
    s.field(4, "Date the application was filed")
    s.check(5, "The application was heard by the court")
    s.check(6, "Every person affected waived notice or consented to the fee")
    s.section("The fee allowed")
    s.field(9, "Fee allowed, in words")
    s.field(10, "Fee allowed, in figures", width=150)
    s.field(8, "Fund the fee is paid from")
    s.section("The court")
    s.field(11, "Probate judge")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "Sup.R. 71")
    body += [
        par(r"This matter came before the Court on the application of %s, attorney for %s, "
            r"filed %s, for the allowance of attorney fees." % (text(7), text(12), date(4))),
        par(r"%s\~The Court held a hearing on the application.\line %s\~Every person affected "
            r"by the fee waived notice of the application or consented to the fee."
            % (box(5), box(6)), align="l", left=360),
        par(r"The Court finds that the services described in the application were rendered "
            r"and were necessary, and that the fee is reasonable under Prof.Cond.R. 1.5 and "
            r"Sup.R. 71.", before=80),
        par(r"IT IS THEREFORE ORDERED that attorney fees are allowed to %s in the sum of "
            r"\b %s\b0  ($%s), to be paid from %s." % (text(7), text(9), amount(10), text(8)),
            before=80),
    ]
    body += [par(r"Date: %s" % blank_line(2880), before=480, after=0, align="l")]
    body += judge_line(text(11))
    body += [
        par(r"Approved:", before=360, after=0, align="l"),
        par(blank_line(), before=360, after=0, align="l"),
        par(r"%s, Attorney" % text(7), after=0, align="l"),
    ]
    return rtf(body)


SCREENS = {"page23.psf": screen}
TEMPLATES = {"PAGE23.RTF": template}

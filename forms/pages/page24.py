"""Form 22.01, entry setting hearing and ordering notice on an application to settle a minor's
claim (page 24)."""
from blocks_minors import blank, entry_close, option
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, date, footer, par, text

FORM = "22.01"
TITLE = "Entry Setting Hearing and Ordering Notice"


def screen():
    s = Screen(24, "Form 22.01", TITLE + " (minor's claim)")
    s.section("1. The hearing")
    s.field(12, "Date the application was filed", width=160)
    s.field(4, "Date of the hearing", width=160)
    s.field(5, "Time of the hearing", width=160)
    s.field(6, "Place of the hearing")
    s.section("2. Notice and attendance")
    s.check(8, "Notice is to be given to the parent who does not have custody")
    s.field(9, "That parent's name and address")
    s.check(10, "The minor and the applicant are ordered to attend")
    s.section("3. The entry")
    s.field(11, "Date of the entry", width=160)
    s.field(7, "Probate judge")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 68")
    body += [
        par(r"The application to settle the claim of the minor, filed on %s, is set for hearing "
            r"on %s at %s, at %s." % (date(12), date(4), text(5), text(6)), after=160),
        par("IT IS ORDERED:", bold=True, after=80),
        option(8, "Notice of the hearing shall be given to the parent who does not have "
                  "custody of the minor, %s, at least seven days before the hearing, unless "
                  "that parent waives notice in writing (Sup.R. 68)." % blank(9), left=0,
               after=80),
        option(10, "The minor and the applicant(s) shall attend the hearing (Sup.R. 68).",
               left=0, after=80),
        par("A current statement of the examining physician concerning the minor's injuries, "
            "the extent of recovery and the permanency of any injury shall be filed before "
            "the hearing, if it was not attached to the application.", after=80),
    ]
    body += entry_close(11, 7, before=600)
    body += [footer(FORM, TITLE)]
    return rtf(body)


SCREENS = {"page24.psf": screen}
TEMPLATES = {"PAGE24.RTF": template}

"""Form 14.01, entry setting hearing and ordering notice (page 25), on the application to approve
settlement and distribution of wrongful death and survival claims."""
from blocks_wrongfuldeath import TITLE_14_0, TITLE_14_01
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import box, caption, date, footer, judge_line, numbered, par, text


def screen():
    s = Screen(25, "Form 14.01", TITLE_14_01)
    s.section("The application")
    s.field(8, "Date the application (Form 14.0) was filed")
    s.section("1. The hearing")
    s.field(4, "Date of the hearing")
    s.field(5, "Time of the hearing", width=160)
    s.field(6, "Place of the hearing")
    s.section("2. to 4. Notice to those who have not waived it")
    s.field(11, "Days before the hearing, at least", width=60)
    s.check(9, "By certified mail, return receipt requested")
    s.check(10, "By ordinary mail")
    s.check(12, "3. The fiduciary files proof of the notice before the hearing")
    s.check(13, "4. The applicant and the beneficiaries attend the hearing")
    s.section("The court")
    s.field(7, "Probate judge")
    return s.xml()


def template():
    body = caption(TITLE_14_01.upper(), "R.C. 2125.02 and Sup.R. 70")
    body += [
        par(r"On %s, the fiduciary filed an %s (Form 14.0). The court orders:"
            % (date(8), TITLE_14_0), after=120),
        numbered(1, r"The application is set for hearing on %s, at %s, in %s."
                 % (date(4), text(5), text(6)), after=120),
        numbered(2, r"The fiduciary shall give notice of the hearing, with a copy of the "
                    r"application, to every interested person who has not signed a waiver of "
                    r"notice and consent (Form 14.1), at least %s days before the hearing, by:"
                 % text(11), after=40),
        par(r"%s\~certified mail, return receipt requested\line %s\~ordinary mail"
            % (box(9), box(10)), left=360, align="l", after=120),
        numbered(3, r"%s\~The fiduciary shall file proof of the notice before the hearing."
                 % box(12), align="l", after=120),
        numbered(4, r"%s\~The applicant and the beneficiaries shall attend the hearing."
                 % box(13), align="l", after=120),
        par("IT IS SO ORDERED.", before=120),
    ]
    body += judge_line(text(7))
    body.append(footer("14.01", TITLE_14_01))
    return rtf(body)


SCREENS = {"page25.psf": screen}
TEMPLATES = {"PAGE25.RTF": template}

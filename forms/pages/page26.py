"""Form 14.4, entry approving the report of distribution of wrongful death and survival claims
(page 26)."""
from blocks_wrongfuldeath import TITLE_14_3, TITLE_14_4
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, check_line, date, footer, judge_line, numbered, par, text


def screen():
    s = Screen(26, "Form 14.4", TITLE_14_4)
    s.section("The report")
    s.field(4, "Date the report (Form 14.3) was filed")
    s.field(5, "Date of the entry approving the settlement")
    s.section("1. The court finds that")
    s.check(7, "The proceeds were distributed as the entry ordered")
    s.check(8, "The receipts of the beneficiaries have been filed")
    s.check(9, "The survival claim share is held in the estate, to be accounted for there")
    s.section("2. The report is approved")
    s.check(10, "The fiduciary is released from further accountability for the wrongful death "
                "proceeds")
    s.section("The court")
    s.field(6, "Probate judge")
    return s.xml()


def template():
    body = caption(TITLE_14_4.upper(), "R.C. 2125.03")
    body += [
        par(r"On %s, the fiduciary filed a %s (Form 14.3) of the proceeds whose settlement and "
            r"distribution the court approved by its entry of %s (Form 14.2)."
            % (date(4), TITLE_14_3, date(5)), after=120),
        numbered(1, "The court finds that:", after=40),
        check_line(7, "the proceeds were distributed as the entry ordered;", after=40),
        check_line(8, "the receipts of the beneficiaries have been filed;", after=40),
        check_line(9, "the survival claim share is held in the estate and will be accounted for "
                      "in the estate's account.", after=120),
        numbered(2, "The report of distribution is approved.", after=40),
        check_line(10, "The fiduciary is released from further accountability for the wrongful "
                       "death proceeds.", after=120),
        par("IT IS SO ORDERED.", before=120),
    ]
    body += judge_line(text(6))
    body.append(footer("14.4", TITLE_14_4))
    return rtf(body)


SCREENS = {"page26.psf": screen}
TEMPLATES = {"PAGE26.RTF": template}

"""Application for attorney fees (page 22): the attorney asks the court to allow a fee equal to
the value of the time and services recorded in the time and services worksheet, in words and
in figures, with the hours spent."""
from blocks_misc import signature_row
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import amount, attorney_block, box, caption, date, numbered, par, text

TITLE = "Application for Attorney Fees"


def screen():
    s = Screen(22, "Application for attorney fees", TITLE)
    s.section("The attorney and the client")
    s.field(4, "Attorney who applies")
    s.field(5, "Whom the attorney represents (name and capacity)")
    s.section("1. The services")
    s.memo(6, "Services rendered, in brief", lines=4)
    s.section("2. When they were rendered and the time they took")
    s.field(9, "Period of the services")
    s.field(10, "Hours spent", width=120)
    s.section("3. Their value at the attorney's hourly rates")
    s.field(7, "Value of the services, in words")
    s.field(8, "Value of the services, in figures", width=150)
    s.section("5. The fund that pays the fee")
    s.field(12, "Fund the fee is paid from")
    s.section("The fee asked for")
    s.field(13, "Fee asked for, in words")
    s.field(14, "Fee asked for, in figures", width=150)
    s.field(21, "Date of the application")
    s.section("Consent of the fiduciary or applicant")
    s.check(11, "The fiduciary or applicant consents to the fee and signs the application")
    s.field(20, "Name of the fiduciary or applicant")
    s.field(22, "Second fiduciary or applicant who signs (if any)",
            help="Where two persons apply together, such as both parents of a minor or two "
                 "co-fiduciaries, each consents and signs; leave it empty for one.")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "Sup.R. 71")
    body += [
        par(r"The undersigned, %s, attorney for %s, applies to the Court for the allowance of "
            r"attorney fees and states:" % (text(4), text(5))),
        numbered(1, r"The attorney has rendered the following services in this matter: %s."
                 % text(6)),
        numbered(2, r"The services were rendered %s and took %s hours. The itemized statement "
                    r"of services attached to this application gives the date of each "
                    r"service, the time spent on it and the hourly rate charged."
                 % (text(9), text(10))),
        numbered(3, r"At those rates the reasonable value of the services is \b %s\b0  "
                    r"($%s)." % (text(7), amount(8))),
        numbered(4, r"The fee is reasonable in the light of the factors of Prof.Cond.R. 1.5(a): "
                    r"the time and labor required, the novelty and difficulty of the questions "
                    r"involved and the skill needed to perform the services, the amount involved "
                    r"and the results obtained, and the experience, reputation and ability of the "
                    r"attorney."),
        numbered(5, r"The fee is to be paid from %s." % text(12)),
        par(r"The attorney therefore asks the Court to allow attorney fees of \b %s\b0  ($%s), "
            r"to be paid from %s." % (text(13), amount(14), text(12)), before=120),
        par(r"Date: %s" % date(21), before=120, after=0),
    ]
    body += attorney_block(text(15), text(16), text(17), text(18), text(19))
    body += [
        par(r"%s\~\b Consent.\b0  Each of the undersigned has read this application and "
            r"consents to the allowance of the fee asked for." % box(11), before=240, after=0,
            align="l"),
    ]
    # A line for each fiduciary or applicant; the second stays unnamed when one signs.
    body += signature_row((text(20), "Fiduciary or applicant"),
                          (text(22), "Fiduciary or applicant"), before=360)
    # A page must end in a paragraph: the page break that joins the next page is lost behind a
    # table row.
    body.append(par("", after=0))
    return rtf(body)


SCREENS = {"page22.psf": screen}
TEMPLATES = {"PAGE22.RTF": template}

"""Form 14.3, report of distribution of wrongful death and survival claims: the back page (page
7), with the receipts, the survival share, the fiduciary's oath and the attorney's certificate
of service."""
from blocks_wrongfuldeath import PAGE_SAFE_END, TITLE_14_3, back_heading, signed_block, sworn
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import box, date, numbered, par, text


def screen():
    s = Screen(7, "Form 14.3, back", TITLE_14_3, caption=False)
    s.field(0, "The matter, at the head of the page")
    s.section("Receipts and the survival share")
    s.check(1, "6. The receipts of the beneficiaries are attached")
    s.check(2, "7. The survival claim share is held in the estate, to be accounted for there")
    s.section("Oath before the court")
    s.field(5, "Date the report is sworn to")
    s.field(4, "Probate judge")
    s.section("Certificate of service")
    s.field(6, "Date copies were sent to the beneficiaries")
    s.field(7, "Sent by")
    s.field(8, "Attorney who signs the certificate")
    s.field(3, "Attorney registration number", width=160)
    return s.xml()


def template():
    body = [
        back_heading(0, "14.3", "PAGE 2"),
        numbered(6, r"%s\~The receipts of the beneficiaries for the amounts distributed to them "
                    r"are attached." % box(1), align="l", after=120),
        numbered(7, r"%s\~The survival claim share is held in the estate and will be accounted "
                    r"for in the estate's account." % box(2), align="l", after=240),
        par("The fiduciary, being sworn, says that the facts stated in this report are true to "
            "the best of the fiduciary's knowledge and belief."),
    ]
    body += sworn(5, text(4), "fiduciary")
    body += [
        par("CERTIFICATE OF SERVICE", bold=True, align="c", before=480, after=120),
        par(r"I certify that a copy of this report was sent to each beneficiary on %s by %s."
            % (date(6), text(7))),
    ]
    body += signed_block(text(8), "Attorney for the fiduciary", left=5040,
                         extra=[r"Attorney Registration No. %s" % text(3)])
    body.append(PAGE_SAFE_END)
    return rtf(body)


SCREENS = {"page7.psf": screen}
TEMPLATES = {"PAGE7.RTF": template}

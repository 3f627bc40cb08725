"""Form 14.2, entry approving settlement and distribution of wrongful death and survival claims:
the back page (page 5), with the further orders, the judge's signature and the approval of the
attorney who prepared the entry."""
from blocks_wrongfuldeath import PAGE_SAFE_END, TITLE_14_2, back_heading, signed_block
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import box, check_line, judge_line, numbered, par, text


def screen():
    s = Screen(5, "Form 14.2, back", TITLE_14_2, caption=False)
    s.note("The back of the entry: further orders, the judge and the attorney who approves the "
           "entry. A text goes when its box is unticked.", lines=2)
    s.field(0, "The matter, at the head of the page")
    s.section("5. The shares of minors")
    s.check(1, "The court orders how the share of each minor is to be held")
    s.memo(2, "How each minor's share is held", lines=3, tab_moves_on=True)
    s.section("6. The report of distribution")
    s.check(3, "The court sets a time for the report of distribution (Form 14.3)")
    s.field(4, "The report is filed within")
    s.section("7. Further orders")
    s.check(5, "The court makes further orders")
    s.memo(6, "Further orders", lines=3, tab_moves_on=True)
    s.section("Signatures")
    s.field(13, "Probate judge")
    s.field(11, "Attorney who approves the entry")
    s.field(12, "Attorney registration number", width=160)
    return s.xml()


def template():
    body = [
        back_heading(0, "14.2", "PAGE 2"),
        numbered(5, r"%s\~The share of each minor beneficiary shall be held as follows: %s"
                 % (box(1), text(2)), align="l", after=120),
        numbered(6, "The fiduciary shall pay and distribute the proceeds as this entry orders "
                    "and shall file a report of distribution (Form 14.3).", after=40),
        check_line(3, r"The report shall be filed within %s." % text(4), after=120),
        numbered(7, r"%s\~Further orders: %s" % (box(5), text(6)), align="l", after=120),
        par("IT IS SO ORDERED.", before=120),
    ]
    body += judge_line(text(13))
    body += [par("Approved:", before=360, after=0)]
    body += signed_block(text(11), "Attorney for the fiduciary", before=240,
                         extra=[r"Attorney Registration No. %s" % text(12)])
    body.append(PAGE_SAFE_END)
    return rtf(body)


SCREENS = {"page5.psf": screen}
TEMPLATES = {"PAGE5.RTF": template}

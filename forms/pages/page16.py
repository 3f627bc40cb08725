"""Retainer and contingent fee agreement, second page (page 16): the probate court's approval,
settlement, ending the agreement, the closing statement and the signatures. The first-person
wording follows the number of clients, as on the first page."""
from blocks_misc import box_item, clause, edit_row, initials, page_foot, signature_row
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import date, par, text

TITLE = "Retainer and Contingent Fee Agreement"


def screen():
    s = Screen(16, "Retainer agreement, page 2", TITLE + " (continued): court approval, "
               "settlement, ending the agreement and signatures", caption=False)
    s.note("The wording (I or we, me or us) follows the general information: a second client "
           "there makes the agreement speak for both.", lines=2)
    edit_row(s, [(None, 0, 50), (None, 4, 50), (None, 10, 50), (None, 2, 80), (None, 5, 80)],
             label="The agreement says", label_width=338,
             help="The words the agreement uses for the client: I, me, my and I am for one "
                  "client; we, us, our and we are when the general information names a "
                  "second client.")
    s.section("7. The attorney's services in the probate court")
    s.check(7, "Covered by the contingent fee")
    s.check(8, "Paid by the hour, on a separate application for attorney fees")
    s.section("Signatures")
    s.field(6, "Date the agreement is signed")
    s.field(11, "Client who signs")
    s.field(12, "Second client who signs (if any)")
    s.field(1, "Attorney who accepts the agreement")
    return s.xml()


def template():
    body = [
        par(r"%s (continued)" % TITLE.upper(), size=22, align="c", bold=True, after=200),
        clause(7, "Approval of the probate court",
               r"%s understand that the Claim belongs to an estate, a minor or an adult ward under "
               r"the supervision of the probate court, and that the settlement of the Claim, "
               r"the fee and the expenses under this agreement take effect only as that court "
               r"approves them (Rules 68 to 71 of the Rules of Superintendence for the Courts "
               r"of Ohio). Where a fiduciary signs this agreement, the fiduciary will apply to "
               r"the court for authority to enter into it before it takes effect, as Sup.R. 71 "
               r"requires. The Attorney will apply for the fee in writing, with an account of "
               r"the services rendered and the time spent on them, and will accept the fee the "
               r"court allows even where it is less than this agreement provides." % text(0),
               after=40),
        box_item(7, r"The fee under paragraph 3 also covers the Attorney's services in the "
                    r"probate court: the applications, entries and reports that the settlement "
                    r"requires."),
        box_item(8, r"Those services in the probate court are not covered by the fee under "
                    r"paragraph 3. The Attorney will keep a record of the time spent on them and "
                    r"apply to the court for a fee at the Attorney's hourly rates, payable only "
                    r"as the court allows.", after=100),
        clause(8, "Settlement",
               r"No settlement will be made without %s consent, and %s will not settle the "
               r"Claim, or discuss it with those responsible or their insurers, without the "
               r"Attorney. %s understand that no settlement binds the estate, the minor or the "
               r"ward until the probate court approves it." % (text(10), text(3), text(0))),
        clause(9, "Ending the agreement",
               r"%s may end this agreement at any time by written notice to the Attorney. The "
               r"Attorney may withdraw as the Ohio Rules of Professional Conduct permit, on "
               r"reasonable notice to %s. If the agreement ends before a recovery, the Attorney "
               r"is entitled to no more than the reasonable value of the services rendered up "
               r"to that time and the expenses advanced, to be paid only out of a later "
               r"recovery on the Claim and only as the probate court allows."
               % (text(0), text(4))),
        clause(10, "Closing statement",
               r"When the Claim is resolved, the Attorney will give %s a written closing "
               r"statement that shows how the fee was determined, every expense deducted from "
               r"the recovery, and what is paid to %s or for %s benefit. The statement will be "
               r"signed by %s and by the Attorney (Prof.Cond.R. 1.5(c)(2); R.C. 4705.15(C))."
               % (text(4), text(4), text(10), text(4))),
        clause(11, "No promise of a result",
               r"The Attorney has made no promise about the outcome of the Claim. %s understand "
               r"that anything the Attorney says about what the Claim may bring is an opinion, "
               r"not a guarantee." % text(0)),
        clause(12, "The whole agreement",
               r"This is the whole agreement between %s and the Attorney; it can be changed only "
               r"in writing signed by %s and the Attorney. %s have read it, %s satisfied that "
               r"%s understand it, and %s have received a copy. %s sign it for %s and in every "
               r"capacity named in paragraph 1."
               % (text(4), text(4), text(0), text(5), text(3), text(3), text(0), text(2))),
        par(r"Signed on %s." % date(6), before=240, after=0),
        par(r"Client(s):", before=240, after=0),
    ]
    # One line for each client; the second stays unnamed when one client signs.
    body += signature_row((text(11), ""), (text(12), ""), before=240)
    body += [par(r"The Attorney accepts this agreement.", before=360, after=0)]
    body += signature_row((text(1), "Attorney at Law"), before=240)
    body.append(page_foot(r"Retainer and Contingent Fee Agreement, page 2 of 2", initials()))
    return rtf(body)


SCREENS = {"page16.psf": screen}
TEMPLATES = {"PAGE16.RTF": template}

"""Form 22.1, waiver and consent to settle a minor's claim (page 10). Each copy holds
34 signers; the calculation adds copies as the kin worksheet's signers grow, and every copy
prints as a waiver of its own."""
from blocks_minors import option, signer_grid
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import caption, footer, par

FORM = "22.1"
TITLE = "Waiver and Consent to Settle a Minor's Claim"
FIRST, SIGNERS = 4, 34


def screen():
    s = Screen(10, "Form 22.1", TITLE)
    s.section("What the signers declare")
    s.check(38, "They waive notice of the hearing on the application (Form 22.0)")
    s.check(39, "They consent to the settlement as the application proposes it")
    s.check(40, "The parents who sign waive their own claim for loss of the minor's services")
    s.section("Signers of this copy")
    s.note("The persons marked 22.1 Waiver/Consent on the kin worksheet, 34 to a copy, in the "
           "worksheet's order. Double-click a name to override it.")
    s.table(["Name of the signer"], [480], [(i,) for i in range(FIRST, FIRST + SIGNERS)],
            row_labels=[str(n) for n in range(1, SIGNERS + 1)],
            help="Filled from the kin worksheet: the persons marked 22.1 Waiver/Consent, in "
                 "worksheet order, 34 to a copy. A name you override stays as you typed it.")
    return s.xml()


def template():
    body = caption(TITLE.upper(), "R.C. 2111.18; Sup.R. 68")
    body += [
        par("Each of the undersigned, a parent or custodian of the minor or a person otherwise "
            "interested in the minor's claim, states to the court:", after=80),
        option(38, "I waive notice of the hearing on the application to settle the minor's "
                   "claim (Form 22.0) and of the time and place of that hearing.", left=0),
        option(39, "I have read the application and consent to the settlement of the minor's "
                   "claim, to the payments from it and to the disposition of the net proceeds "
                   "as the application proposes them.", left=0),
        option(40, "Being a parent of the minor, I waive my own claim for loss of the minor's "
                   "services.", left=0, after=200),
    ]
    body += signer_grid(FIRST, SIGNERS)
    body += [footer(FORM, TITLE)]
    return rtf(body)


SCREENS = {"page10.psf": screen}
TEMPLATES = {"PAGE10.RTF": template}

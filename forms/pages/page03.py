"""Form 14.1, waiver of notice and consent (page 3): the interested persons who waive notice of
the hearing on the application and consent to the settlement and the distribution, 34 signers
to a copy; every copy prints."""
from blocks_wrongfuldeath import TITLE_14_0, TITLE_14_1, screen_name_columns, signature_columns
from rtf_house import template as rtf
from screen_builder import Screen
from template_builder import SMALL_SIZE, caption, footer, par

HELP = ("The persons marked 14.1 Waiver/Consent in the kin worksheet, 34 to a copy. Double-click "
        "a name to change it here only, e.g. to add the guardian who signs for a minor.")


def screen():
    s = Screen(3, "Form 14.1", TITLE_14_1)
    s.note("Each signer, an interested person, waives notice of the hearing on the application "
           "(Form 14.0) and consents to the settlement, the payments, the allocation and the "
           "distribution proposed in it. A minor signs through the guardian of the estate.",
           lines=3)
    s.note("Each copy of the waiver holds 34 signers; a further copy is added when the kin "
           "worksheet marks more persons 14.1 Waiver/Consent.", lines=2)
    s.section("The interested persons who sign")
    screen_name_columns(s, 4, 34, help_text=HELP)
    return s.xml()


def template():
    body = caption(TITLE_14_1.upper(), "R.C. 2125.02 and Sup.R. 70")
    body += [
        par(r"Each of the undersigned is an interested person in the wrongful death and survival "
            r"claims of the decedent named above. Each of the undersigned has received a copy of "
            r"the %s (Form 14.0), waives notice of the hearing on it, and consents to the "
            r"settlement, to the payments and the allocation of the net proceeds proposed in "
            r"it, and to the distribution of the wrongful death proceeds as proposed."
            % TITLE_14_0, after=60),
        par("A minor or a person under guardianship signs through the guardian of the estate.",
            size=SMALL_SIZE, after=0),
    ]
    body += signature_columns(4, 34)
    body.append(footer("14.1", TITLE_14_1))
    return rtf(body)


SCREENS = {"page3.psf": screen}
TEMPLATES = {"PAGE3.RTF": template}

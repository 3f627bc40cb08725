"""What the example cases gain for the expense schedules, the retainer agreement, the
attorney-fee papers, form 15.7 and the confidential personal information sheets.

Each case keeps its own module; the functions here run after it (cases.py wraps the builders
with `with_extras`) and add only what these papers print: itemized expenses long enough to need
two schedule sheets, the answers of the retainer and fee papers, form 15.7 and the confidential
sheets. The itemizing lengthens the descriptions of expenses the case already has and leaves
every amount as it is, so the totals of the settlement forms do not change.
"""
from decimal import Decimal

X = "X"
ONE_THIRD = "0.333333333333333"
FORTY_PERCENT = "0.4"

# Pages of these papers.
RETAINER_1, RETAINER_2 = 15, 16
FEE_APPLICATION, FEE_ENTRY, FORM_15_7, CONFIDENTIAL = 22, 23, 27, 32

# Columns of the accounting worksheet.
WRONGFUL_DEATH_CATEGORY, MINORS_CATEGORY = 1, 2
ACCOUNTING = "Accounting Worksheet - ***************"


def with_extras(build, extras):
    """A case builder that runs `build`, then `extras`, on the same case."""
    def build_with_extras(case):
        build(case)
        extras(case)
    build_with_extras.__name__ = build.__name__
    build_with_extras.__doc__ = build.__doc__
    return build_with_extras


def use_copies(case, page, count, counter):
    """As New of a multi-copy page leaves them: `count` copies in use and the page count of the
    page at the same number. counter: 0 form 15.7, 1 form 22.3, 2 confidential sheets."""
    case.copy_counts[counter] = count
    case.set(page, 0, "", copy=count)


def _amount(text):
    return Decimal(text.replace("$", "").replace(",", "").strip() or "0")


def itemize(case, column, category, starts_with, lines, items, notes=()):
    """Adds to the description of the one accounting row of `category` (in `column`) whose
    description begins with `starts_with`: the `lines` given, one line per item (text,
    amount), then the `notes`. The items must add up to the row's amount, so the itemization
    agrees with the totals of the forms."""
    rows = [row for row in case.worksheets[ACCOUNTING]
            if row[column] == category and row[0].startswith(starts_with)]
    if len(rows) != 1:
        raise SystemExit(f"case_extras: expected one {category} row beginning "
                         f"{starts_with!r}, found {len(rows)}")
    row = rows[0]
    total = sum(_amount(value) for _, value in items)
    if total != _amount(row[3]):
        raise SystemExit(f"case_extras: the items of {starts_with!r} add up to {total}, the row "
                         f"says {row[3]}")
    parts = ([row[0]] + list(lines) + [f"{text}: ${value}" for text, value in items]
             + list(notes))
    row[0] = " | ".join(parts)


def add_wrongful_death_extras(case):
    """The suit expenses itemized over two sheets; the retainer of the administrator; the fee
    papers for the services in the probate court; the confidential sheets of the decedent and
    of his minor daughter."""
    suit = (WRONGFUL_DEATH_CATEGORY, "Suit Expenses")
    # Short lines, as the invoices list them: the accounting worksheet prints the descriptions
    # in a narrow column and stays at two pages.
    itemize(case, *suit, "Deposition transcripts", [
        "Pay to: Buckeye Court", "Reporting, Inc.", "41 South High Street", "Columbus, Ohio 43215",
        "Invoice 25-0117:",
    ], [
        ("Driver Hutchins", "1,017.00"),
        ("Dispatcher", "566.40"),
        ("Trooper Sorensen", "307.20"),
        ("Defense expert", "846.00"),
        ("Appearance fees", "320.00"),
        ("E-transcripts", "123.40"),
    ], ["Paid by counsel."])
    itemize(case, *suit, "Accident reconstruction expert", [
        "Pay to: Keller Forensic", "Engineering, LLC", "5200 Blazer Parkway", "Dublin, Ohio 43017",
        "Statement of 03/31/2025:",
    ], [
        ("06/20/2024 scene", "1,350.00"),
        ("07/09/2024 EDR", "1,200.00"),
        ("07/16/2024 vehicles", "1,125.00"),
        ("08/02/2024 survey", "950.00"),
        ("11/04/2024 report", "1,650.00"),
        ("02/12/2025 meeting", "450.00"),
        ("04/01/2025 exhibits", "775.00"),
    ], ["Paid by counsel."])
    itemize(case, *suit, "Filing fees and service", [
        "Pay to: Pryce Hollister", "LLC, which advanced", "them.", "Common Pleas Court,",
        "Case No. 24 CV 006731",
    ], [
        ("Costs deposit", "325.00"),
        ("Certified mail", "67.50"),
        ("Certified copies", "20.00"),
    ], ["Receipts attached.", "Final cost bill of", "05/20/2025: nothing due."])

    # The retainer: the administrator alone, one third before or after suit, 40% on appeal, of the
    # gross recovery (the expenses advanced are repaid after the fee is computed).
    case.set_many(RETAINER_1, {
        4: "as administrator of the Estate of Harold J. Whitcombe, deceased,",
        6: "the wrongful death of Harold J. Whitcombe and for the survival claim of his "
           "estate, for the injuries he suffered when a delivery truck struck his car on "
           "Interstate 270 in Franklin County, Ohio",
        8: "Midwest Parcel Carriers, Inc., its driver Dale R. Hutchins and their insurers",
        10: "05/28/2024",
        11: ONE_THIRD, 12: ONE_THIRD, 13: FORTY_PERCENT,
        15: X, 16: X,
    })
    case.set_many(RETAINER_2, {6: "06/17/2024", 8: X})

    # The fee papers: the services in the probate court, which paragraph 7 of the retainer
    # leaves out of the contingent fee and bills by the hour (the time worksheet).
    services = ("the application for authority to enter into the contingent-fee agreement and "
                "its hearing, the application to approve the settlement and distribution with "
                "its itemizations and waivers, the notice and the hearing, and the distribution "
                "and the report of distribution")
    case.set_many(FEE_APPLICATION, {
        5: "Margaret A. Whitcombe, administrator of the Estate of Harold J. Whitcombe",
        6: services,
        9: "from June 10, 2024 to July 21, 2025",
        11: X,
        12: "the general assets of the Estate of Harold J. Whitcombe",
        20: "Margaret A. Whitcombe, Administrator",
        21: "07/21/2025",
    })
    case.set_many(FEE_ENTRY, {
        4: "07/21/2025",
        6: X,
        8: "the general assets of the Estate of Harold J. Whitcombe",
        12: "Margaret A. Whitcombe, administrator of the Estate of Harold J. Whitcombe",
    })

    # Two confidential sheets: the decedent, and the minor daughter whose share goes to her
    # guardian.
    use_copies(case, CONFIDENTIAL, 2, counter=2)
    filings = ("Form 14.0 Application to Approve Settlement and Distribution; Form 14.2 "
               "Entry; Form 14.3 Report of Distribution")
    case.set_many(CONFIDENTIAL, {
        4: "Harold James Whitcombe",
        5: "Hal Whitcombe",
        6: "04/16/1972",
        7: "291-44-6083",
        8: "Decedent",
        10: "Huntington National Bank", 11: "Estate checking account",
        12: "0182 7745 3316", 13: "Form 14.3 Report of Distribution",
        34: filings,
        56: "07/21/2025",
    }, copy=0)
    case.set_many(CONFIDENTIAL, {
        4: "Lily Margaret Whitcombe",
        6: "07/08/2011",
        7: "297-61-2450",
        8: "Minor next of kin; ward of Margaret A. Whitcombe, guardian of her estate",
        10: "Huntington National Bank", 11: "Guardianship certificate of deposit",
        12: "0182 7745 9904", 13: "Form 14.3 Report of Distribution",
        34: filings,
        56: "07/21/2025",
    }, copy=1)


def add_minor_extras(case):
    """The medical expenses itemized over two sheets; the retainer of both parents (the
    agreement speaks as We); the fee papers; the confidential sheet of the minor with her
    restricted account."""
    medical = (MINORS_CATEGORY, "Medical Expenses")
    itemize(case, *medical, "Olentangy Valley Children's Hospital", [
        "Pay to: Patient Financial Services, 700 Children's Drive, Columbus, Ohio 43205",
        "Account 23-0908-5514, charges of 09/08/2023:",
    ], [
        ("99284 emergency visit, level 4", "1,486.00"),
        ("73090 X-rays of the forearm", "312.00"),
        ("73110, 73080 wrist and elbow X-rays", "468.00"),
        ("25565 closed reduction", "1,295.00"),
        ("99152 sedation and monitoring", "640.00"),
        ("29065 long arm cast", "286.00"),
        ("12011 repair of the chin, 6 sutures", "328.00"),
        ("Pharmacy", "43.40"),
        ("Sling and cast supplies", "60.00"),
    ], [
        "The emergency physicians' charges are billed by the hospital and are included "
        "above.",
        "No health insurance covered the minor's care; the whole balance is open.",
        "Guarantor: Laura M. Kowalczyk. Itemized statement of 10/15/2023 attached.",
    ])
    itemize(case, *medical, "Central Ohio Pediatric Orthopedics", [
        "Pay to: Central Ohio Pediatric Orthopedics, Inc., 6810 Perimeter Drive, Dublin, "
        "Ohio 43016",
        "Dr. Anjali R. Mehta, account K-20417:",
    ], [
        ("09/12/2023 new patient visit, X-rays", "348.00"),
        ("09/26/2023 cast check, X-rays", "226.00"),
        ("10/10/2023 short arm cast", "254.00"),
        ("10/31/2023 cast removed, X-rays", "238.00"),
        ("11/21/2023 visit, wrist splint", "196.00"),
        ("12/19/2023 visit, X-rays", "212.00"),
        ("03/11/2025 final examination, report", "450.35"),
    ], [
        "The whole balance is open. The practice has agreed to wait for the court's approval "
        "of the settlement and holds a letter of protection of 11/14/2023.",
        "Dr. Mehta expects no further treatment (report of 03/11/2025).",
        "Guarantor: Laura M. Kowalczyk. Statements of each visit attached.",
    ])

    # The retainer: both parents sign, so the agreement speaks for "us".
    case.set_many(RETAINER_1, {
        4: "as the parents and natural guardians of Emma R. Kowalczyk, a minor,",
        6: "the injuries Emma R. Kowalczyk suffered when a pickup truck struck her mother's "
           "car from behind at Sawmill Parkway and Home Road in Powell, and for her parents' "
           "claim for the loss of her services",
        8: "Trevor A. Lindgren and his insurer, Buckeye State Mutual Insurance Company",
        10: "09/08/2023",
        11: ONE_THIRD, 12: ONE_THIRD, 13: FORTY_PERCENT,
        15: X, 16: X,
    })
    case.set_many(RETAINER_2, {6: "10/02/2023", 8: X})

    parents = "Laura M. Kowalczyk and Daniel P. Kowalczyk, the parents of the minor"
    case.set_many(FEE_APPLICATION, {
        5: parents,
        6: "the application to settle the minor's claim with its itemizations, the physician's "
           "statement, the waivers and the proposed entries, and the hearing with the minor "
           "and her parents",
        9: "from April 21, 2025 to June 3, 2025",
        11: X,
        12: "the proceeds of the settlement",
        20: "Laura M. Kowalczyk, Mother",
        21: "06/03/2025",
        22: "Daniel P. Kowalczyk, Father",
    })
    case.set_many(FEE_ENTRY, {
        4: "06/03/2025",
        5: X,
        6: X,
        8: "the proceeds of the settlement",
        12: parents,
    })

    # The confidential sheet of the minor: her Social Security number and the full number of
    # the restricted account that form 22.3 shows by its last four digits.
    use_copies(case, CONFIDENTIAL, 1, counter=2)
    case.set_many(CONFIDENTIAL, {
        4: "Emma Rose Kowalczyk",
        6: "08/19/2012",
        7: "302-58-1174",
        8: "Minor",
        10: "Olentangy Federal Savings Bank", 11: "Restricted certificate of deposit",
        12: "5530 0021 4417", 13: "Form 22.3 Verification of Receipt and Deposit",
        34: "Form 22.0 Application to Settle a Minor's Claim; Form 22.2 Entry; Form 22.3 "
            "Verification of Receipt and Deposit",
        56: "06/06/2025",
    })


def add_adult_ward_extras(case):
    """The retainer of the guardian; the fee papers; form 15.7 for the ward's mobility aids;
    the confidential sheet of the ward with the full numbers of the two accounts that the
    verifications of deposit show by their last four digits."""
    case.set_many(RETAINER_1, {
        4: "as guardian of the estate of Gerald W. Haskins, an adult ward,",
        6: "the injuries Gerald W. Haskins suffered when he slipped on an unmarked wet floor at "
           "Riverside Market in North Canton and broke his right hip",
        8: "Riverside Market, Inc. and its insurer, Great Lakes Casualty Company",
        10: "11/17/2023",
        11: ONE_THIRD, 12: ONE_THIRD, 13: FORTY_PERCENT,
        15: X, 16: X,
    })
    case.set_many(RETAINER_2, {6: "01/17/2024", 8: X})

    guardian = "Patricia H. Romano, guardian of the estate of Gerald W. Haskins"
    case.set_many(FEE_APPLICATION, {
        5: guardian,
        6: "the application for authority to enter into the contingent-fee agreement, the "
           "application to settle the claim of the adult ward with its itemizations, the "
           "hearing, the deposits and the report of distribution, and the application for "
           "authority to expend funds",
        9: "from December 4, 2023 to July 28, 2025",
        11: X,
        12: "the guardianship estate of Gerald W. Haskins",
        20: "Patricia H. Romano, Guardian of the Estate",
        21: "07/28/2025",
    })
    case.set_many(FEE_ENTRY, {
        4: "07/28/2025",
        6: X,
        8: "the guardianship estate of Gerald W. Haskins",
        12: guardian,
    })

    # Form 15.7: a lift chair and a walker that the surgeon recommends.
    use_copies(case, FORM_15_7, 1, counter=0)
    case.set_many(FORM_15_7, {
        4: X,
        5: "2,348.00",
        6: "a power lift recliner and a rollator walker with a seat",
        10: "64,512.30",
        11: "1,240.00",
        12: "Canton Home Medical Supply, Inc., 1420 Whipple Avenue NW, Canton, Ohio 44708",
        13: "Since the hip replacement the ward walks only with a walker (report of Dr. Howard L. "
            "Pruitt of 05/20/2025). The recliner lets him rise without two aides lifting him, "
            "and the rollator lets him walk the halls of the care center and rest safely. "
            "Neither Medicare nor his supplemental policy pays for either item.",
        14: X,
        15: "Guardian of the estate",
        16: "04/09/2019",
        17: "07/28/2025",
        30: "Thomas E. Brandvold",
        31: "0061987",
        32: "200 Market Avenue North, Suite 810",
        33: "Canton, Ohio 44702",
        34: "(330) 555-0148",
    })

    use_copies(case, CONFIDENTIAL, 1, counter=2)
    deposits = "Form 22.3 Verification of Receipt and Deposit"
    case.set_many(CONFIDENTIAL, {
        4: "Gerald Wayne Haskins",
        6: "03/02/1961",
        7: "283-30-7719",
        8: "Adult ward",
        10: "Lakeshore Savings Bank", 11: "24-month certificate of deposit",
        12: "7700 4418 8260", 13: deposits,
        14: "Stark Community Credit Union", 15: "Guardianship certificate of deposit",
        16: "0033 1875 5093", 17: deposits,
        34: "Form 22.5 Application to Settle Claim of Adult Ward; Form 22.3 Verification of "
            "Receipt and Deposit (two); Form 22.7 Report of Distribution",
        56: "07/14/2025",
    })

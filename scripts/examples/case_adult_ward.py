"""The example settlement of an adult ward's claim."""
from case_minor import use_copies
from common import general

X = "X"


def adult_ward(case):
    """Gerald W. Haskins, an adult ward who lives in a care center, broke his hip in a fall on
    an unmarked wet floor in a supermarket. His sister, the guardian of his estate, settles his
    claim with the store's insurer for $95,000 under a one-third contingent fee; the net of
    $50,887.75 is deposited in two institutions, each of which verifies its deposit on form
    22.3."""
    general(case,
            case_name="Gerald W. Haskins",
            case_number="2019 GD 00774",
            judge="Dolores F. Whitaker",
            county="Stark",
            caption_matter="Guardianship of Gerald W. Haskins",
            ward="Gerald W. Haskins",
            ward_birth_date="03/02/1961",
            ward_street="Meadowbrook Care Center, 2100 Whipple Avenue NW",
            ward_city="Canton, Ohio 44708",
            guardian="Patricia H. Romano",
            injury_date="11/17/2023",
            payer="Great Lakes Casualty Company",
            ward_age="64",
            attorney="Thomas E. Brandvold",
            attorney_street="200 Market Avenue North, Suite 810",
            attorney_city="Canton, Ohio 44702",
            attorney_phone="(330) 555-0148",
            attorney_registration="0061987",
            client="Patricia H. Romano",
            client_street="5627 Fulton Drive NW",
            client_city="Canton, Ohio 44718",
            client_phone="(330) 555-0172",
            client_capacity="Guardian of the Estate")

    providers = "Stark Memorial Hospital and Tuscarawas Valley Rehabilitation Center"
    banks = "Lakeshore Savings Bank and Stark Community Credit Union, both of Canton, Ohio"

    # Form 22.5 front: the ward, notice, the injury, the settlement and its payments.
    case.set_many(33, {
        8: "On an outing with the care center's staff, the ward slipped on an unmarked wet "
           "floor near the produce department of Riverside Market in North Canton and fell, "
           "fracturing his right hip. He underwent a hip replacement at Stark Memorial Hospital "
           "and six weeks of inpatient rehabilitation.",
        9: "11/17/2023",
        10: "04/09/2019",
        11: "none; the ward has lived at the care center since 2019",
        12: "Riverside Market, Inc., the operator of the store",
        13: X,
        15: "Patricia H. Romano, sister, 5627 Fulton Drive NW, Canton, Ohio 44718; Michael J. "
            "Haskins, brother, 71 Pine Hollow Road, Wooster, Ohio 44691",
        19: X,
        20: "Great Lakes Casualty Company, the insurer of Riverside Market, Inc.",
        22: X,
        23: "full and final release of all claims against Riverside Market, Inc.",
        25: X,
        26: "Dr. Howard L. Pruitt, orthopedic surgeon, reported on 05/20/2025 that the hip "
            "replacement is sound, but the ward now walks only with a walker and will not "
            "regain his former mobility.",
        27: X,
        29: X,
        32: providers,
        33: "one third of the gross recovery under a written contingent-fee agreement approved "
            "by the court on 01/16/2024",
        34: X,
        37: X,
        38: "the Stark County Court of Common Pleas",
        39: "2024 CV 01562",
        41: "commercial general liability limits of $1,000,000 per occurrence",
    })
    # Form 22.5 back: the net proceeds go to two institutions for the ward.
    case.set_many(34, {
        7: X, 13: X, 14: banks, 17: X, 18: "none required", 20: "06/16/2025", 31: X,
    })
    # Form 22.6: the entry approving the settlement.
    case.set_many(35, {
        4: X, 6: X, 8: providers, 9: "07/08/2025", 10: X, 13: X, 18: X, 26: X, 27: banks,
        30: "60", 31: "07/08/2025",
    })
    # Form 22.3: one verification from each institution.
    use_copies(case, 12, 2, counter=1)
    guardian_account = "Patricia H. Romano, Guardian of the Estate of Gerald W. Haskins"
    case.set_many(12, {
        4: "07/08/2025",
        5: "Lakeshore Savings Bank",
        6: "400 Tuscarawas Street West",
        7: "Canton, Ohio 44702",
        8: "30,000.00",
        9: "07/11/2025",
        10: "24-month certificate of deposit",
        11: "8260",
        12: guardian_account,
        13: X,
        14: X,
        16: "07/11/2027",
        17: "Gregory S. Albrecht",
        18: "Vice President, Trust Services",
        19: "(330) 555-0131",
        20: "07/11/2025",
    }, copy=0)
    case.set_many(12, {
        4: "07/08/2025",
        5: "Stark Community Credit Union",
        6: "3812 Dressler Road NW",
        7: "Canton, Ohio 44718",
        8: "20,887.75",
        9: "07/14/2025",
        10: "12-month guardianship certificate of deposit",
        11: "5093",
        12: guardian_account,
        13: X,
        14: X,
        16: "07/14/2026",
        17: "Denise M. Kowalski",
        18: "Member Services Manager",
        19: "(330) 555-0194",
        20: "07/14/2025",
    }, copy=1)
    # Form 22.7: the report of distribution.
    case.set_many(36, {
        4: "07/08/2025",
        11: "Thomas E. Brandvold, attorney for the guardian",
        19: X,
        20: banks,
        38: X,
        40: "07/21/2025",
    })

    case.set_worksheet("accounting", [
        ["Settlement with Great Lakes Casualty Company, insurer of Riverside Market, Inc.", "",
         "Settlement Offer", "$95,000.00"],
        ["Stark Memorial Hospital, hip replacement and hospital stay", "", "Medical Expenses",
         "$8,415.60"],
        ["Tuscarawas Valley Rehabilitation Center, inpatient rehabilitation", "",
         "Medical Expenses", "$2,844.58"],
        ["Contingent fee of one third under the agreement approved 01/16/2024", "",
         "Attorney Fees", "$31,666.67"],
        ["Deposition transcripts and the report of Dr. Pruitt", "", "Suit Expenses",
         "$1,185.40"],
    ])
    case.set_worksheet("kin", [
        ["Patricia H. Romano", "5627 Fulton Drive NW", "Canton, Ohio 44718", "Sister",
         "10/05/1958", "", "", "", "", "", "", "", ""],
        ["Michael J. Haskins", "71 Pine Hollow Road", "Wooster, Ohio 44691", "Brother",
         "06/21/1965", "", "", "", "", "", "", "", ""],
    ])
    # The time in the probate court only: the retainer leaves those services out of the
    # contingent fee and bills them by the hour, on the application for attorney fees.
    case.set_worksheet("time", [
        ["Conference with the guardian on the claim and the contingent-fee agreement",
         "12/04/2023", "1.00", "$300.00"],
        ["Application for authority to enter a contingent-fee agreement", "01/10/2024", "1.00",
         "$300.00"],
        ["Application to settle the claim of the adult ward, itemizations and entries",
         "06/16/2025", "3.25", "$300.00"],
        ["Hearing on the application to settle", "07/08/2025", "1.25", "$300.00"],
        ["Deposits; verifications of receipt and deposit; report of distribution", "07/11/2025",
         "1.50", "$300.00"],
        ["Application for authority to expend funds for the ward's mobility aids",
         "07/28/2025", "0.75", "$300.00"],
    ])

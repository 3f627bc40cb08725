"""The example settlement of a minor's claim."""
from common import general

X = "X"


def use_copies(case, page, count, counter):
    """As New of a multi-copy page leaves them: `count` copies in use and the page count of the
    page at the same number. counter: 0 form 15.7, 1 form 22.3, 2 confidential sheets."""
    case.copy_counts[counter] = count
    case.set(page, 0, "", copy=count)


def minor(case):
    """Emma R. Kowalczyk, twelve, broke her forearm when a pickup truck struck her mother's car
    from behind at a red light in Powell. Her parents apply together to settle her claim for
    $40,000 with the driver's insurer: medical bills, a one-third contingent fee, litigation
    expenses and $2,500 for the parents' loss of her services come off, and the net of
    $16,911.42 goes into a restricted account at a savings bank without a guardianship."""
    general(case,
            case_name="Emma R. Kowalczyk",
            case_number="2025 MS 00128",
            judge="Marian T. Holloway",
            county="Delaware",
            caption_matter="In re: Emma R. Kowalczyk, a Minor",
            ward="Emma R. Kowalczyk",
            ward_birth_date="08/19/2012",
            ward_street="3318 Liberty Ridge Drive",
            ward_city="Powell, Ohio 43065",
            guardian="",
            injury_date="09/08/2023",
            payer="Buckeye State Mutual Insurance Company",
            ward_age="12",
            attorney="Rebecca S. Okafor",
            attorney_street="22 North Sandusky Street, Suite 300",
            attorney_city="Delaware, Ohio 43015",
            attorney_phone="(740) 555-0163",
            attorney_registration="0084412",
            client="Laura M. Kowalczyk",
            client_street="3318 Liberty Ridge Drive",
            client_city="Powell, Ohio 43065",
            client_phone="(614) 555-0187",
            client_capacity="Mother",
            second_client="Daniel P. Kowalczyk",
            second_client_street="3318 Liberty Ridge Drive",
            second_client_city="Powell, Ohio 43065",
            second_client_phone="(614) 555-0188",
            second_client_capacity="Father")

    bank = "Olentangy Federal Savings Bank"
    bank_address = "88 North Sandusky Street, Delaware, Ohio 43015"
    providers = ("Olentangy Valley Children's Hospital and Central Ohio Pediatric "
                 "Orthopedics")
    parents = "Laura M. Kowalczyk and Daniel P. Kowalczyk"

    # Form 22.0 front: the minor, the parents, the injury, the settlement and its payments.
    case.set_many(8, {
        8: "Emma was a rear-seat passenger in her mother's car, stopped at the red light at "
           "Sawmill Parkway and Home Road in Powell, when a pickup truck driven by Trevor A. "
           "Lindgren struck the car from behind. She suffered a displaced fracture of the left "
           "forearm, set by closed reduction and casting, and a cut to the chin closed with six "
           "sutures.",
        9: "09/08/2023",
        10: "none appointed",
        11: "parents and natural guardians",
        12: "Trevor A. Lindgren, the driver of the pickup truck",
        13: "Laura M. Kowalczyk",
        14: X,
        15: "Daniel P. Kowalczyk",
        16: "3318 Liberty Ridge Drive, Powell, Ohio 43065",
        17: "none; both parents have custody of the minor",
        18: bank + ", " + bank_address,
        19: X,
        20: "Buckeye State Mutual Insurance Company, the insurer of Trevor A. Lindgren",
        22: X,
        23: "full and final release of all claims against Trevor A. Lindgren",
        25: X,
        26: "Dr. Anjali R. Mehta, pediatric orthopedic surgeon, reported on 03/11/2025 that the "
            "fracture has healed in good alignment with full range of motion; a faint scar on "
            "the chin remains, and no further treatment is expected.",
        27: X,
        29: X,
        32: providers,
        33: "one third of the gross recovery under a written contingent-fee agreement dated "
            "10/02/2023, a copy of which is attached",
        34: X,
        40: X,
        41: "bodily-injury liability limits of $50,000 per person and $100,000 per accident",
    })
    # Form 22.0 back: the parents' claim, the net proceeds and the deposit.
    case.set_many(9, {1: X, 7: X, 9: X, 16: X, 20: "04/28/2025", 31: X, 32: X})
    # Form 22.01: the hearing.
    case.set_many(24, {
        4: "06/03/2025",
        5: "9:30 a.m.",
        6: "Courtroom 2, 140 North Sandusky Street, Delaware, Ohio 43015",
        10: X,
        11: "04/30/2025",
        12: "04/28/2025",
    })
    # Form 22.1: both parents waive notice and consent.
    case.set_many(10, {38: X, 39: X})
    # Form 22.2: the entry approving the settlement.
    case.set_many(11, {
        4: X, 6: X, 8: providers, 9: "06/03/2025", 10: X, 13: X, 15: parents, 16: X, 17: X,
        18: X, 26: X, 30: "30", 31: "06/03/2025",
    })
    # Form 22.3: the savings bank's verification of the deposit.
    use_copies(case, 12, 1, counter=1)
    case.set_many(12, {
        4: "06/03/2025",
        5: bank,
        6: "88 North Sandusky Street",
        7: "Delaware, Ohio 43015",
        8: "16,911.42",
        9: "06/06/2025",
        10: "restricted 12-month certificate of deposit",
        11: "4417",
        12: "Emma R. Kowalczyk, a minor",
        13: X,
        14: X,
        15: X,
        16: "06/06/2026",
        17: "Karen L. Voss",
        18: "Branch Manager",
        19: "(740) 555-0120",
        20: "06/06/2025",
    })
    # Form 22.4: the report of distribution.
    case.set_many(13, {
        4: "06/03/2025",
        11: "Rebecca S. Okafor, attorney for the applicants",
        13: parents,
        27: X,
        40: "06/12/2025",
        41: X,
    })

    case.set_worksheet("accounting", [
        ["Settlement with Buckeye State Mutual Insurance Company, insurer of Trevor A. "
         "Lindgren", "", "Settlement Offer", "$40,000.00"],
        ["Olentangy Valley Children's Hospital, emergency care and X-rays of 09/08/2023", "",
         "Medical Expenses", "$4,918.40"],
        ["Central Ohio Pediatric Orthopedics, fracture care and follow-up visits", "",
         "Medical Expenses", "$1,924.35"],
        ["Contingent fee of one third under the agreement of 10/02/2023", "", "Attorney Fees",
         "$13,333.33"],
        ["Crash report and certified medical records", "", "Suit Expenses", "$412.50"],
        ["Parents' claim for loss of the minor's services", "", "Loss of Service",
         "$2,500.00"],
    ])
    case.set_worksheet("kin", [
        ["Laura M. Kowalczyk", "3318 Liberty Ridge Drive", "Powell, Ohio 43065", "Mother",
         "02/11/1984", "", "", "", "", "", "22.1", X, ""],
        ["Daniel P. Kowalczyk", "3318 Liberty Ridge Drive", "Powell, Ohio 43065", "Father",
         "07/30/1982", "", "", "", "", "", "22.1", X, ""],
    ])
    # The time in the probate court only: the retainer leaves those services out of the
    # contingent fee and bills them by the hour, on the application for attorney fees.
    case.set_worksheet("time", [
        ["Conference with Mr. and Mrs. Kowalczyk on the court's approval of the settlement",
         "04/21/2025", "1.25", "$275.00"],
        ["Application to settle, waivers and proposed entries", "04/28/2025", "3.00",
         "$275.00"],
        ["Itemization of the medical expenses; physician's statement", "05/12/2025", "1.50",
         "$275.00"],
        ["Hearing with the minor and her parents", "06/03/2025", "1.50", "$275.00"],
    ])

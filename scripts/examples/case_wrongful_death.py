"""The example wrongful-death case."""
from common import general

X = "X"
# The marks of the kin worksheet: who is listed on which form.
KIN_ALL = [X, "", X, X, X, "14.0K 14.1 14.2 14.3"]      # next of kin who sign the waiver
KIN_MINOR = [X, "", "", X, X, "14.0K 14.2 14.3"]         # a minor cannot waive or consent
SURVIVAL = ["", X, "", "", "", "14.0S"]


def wrongful_death(case):
    """Harold J. Whitcombe, 52, was struck by a delivery truck of Midwest Parcel Carriers, Inc.
    on I-270 on May 28, 2024 and died of his injuries three days later. He leaves his wife
    Margaret, who administers his estate, two grown children, a daughter of twelve, and his
    parents. The wrongful-death and survival claims settle for $850,000 under a one-third
    contingent fee; the net proceeds of $460,934.30 go $40,000.00 to the estate for the
    survival claim (three days of conscious pain and suffering, lost wages) and $420,934.30 to
    the six next of kin. Lily, the minor, has not waived, so the court hears the application
    after notice; her share goes to her mother as guardian of her estate."""
    general(case,
            case_name="Harold J. Whitcombe",
            case_number="2024 ES 00417",
            judge="Laurel M. Ostrander",
            county="Franklin",
            caption_matter="Estate of Harold J. Whitcombe, Deceased",
            death_date="05/31/2024",
            injury_date="05/28/2024",
            payer="Great Lakes Casualty Insurance Company, insurer of Midwest Parcel Carriers, "
                  "Inc.",
            ward="Lily M. Whitcombe",
            ward_birth_date="07/08/2011",
            ward_street="1187 Tamarack Lane",
            ward_city="Westerville, Ohio 43081",
            ward_age="13",
            guardian="Margaret A. Whitcombe",
            attorney="Nathaniel R. Pryce",
            attorney_street="250 East Broad Street, Suite 1400",
            attorney_city="Columbus, Ohio 43215",
            attorney_phone="(614) 555-0142",
            attorney_registration="0071234",
            attorney_email="npryce@pryce-hollister-law.com",
            attorney_fax="(614) 555-0143",
            client="Margaret A. Whitcombe",
            client_street="1187 Tamarack Lane",
            client_city="Westerville, Ohio 43081",
            client_phone="(614) 555-0199",
            client_capacity="Administrator")

    # Form 14.0 front: the claim, the action, the settlement, the payments asked for, the
    # allocation, and notice to the minor, who cannot waive.
    case.set_many(1, {
        8: "05/31/2024",
        9: "06/07/2024",
        12: "Injuries suffered on May 28, 2024, when a delivery truck owned by Midwest Parcel "
            "Carriers, Inc. and driven by its employee changed lanes into the decedent's car on "
            "Interstate 270 near Hilliard, Ohio.",
        20: "0.333333333333",
        25: X,
        26: "Franklin County Court of Common Pleas",
        27: "24 CV 008812",
        33: "Midwest Parcel Carriers, Inc. and its driver, Kevin D. Strand",
        34: "Ohio Valley Employee Health Plan",
        35: "The survival share pays for the decedent's conscious pain and suffering and his "
            "lost wages during the three days between the collision and his death; the rest "
            "compensates the losses of his next of kin.",
        36: X,
        37: "06/14/2024",
    })
    for check in (4, 6, 10, 13, 15, 17, 29, 31, 21, 39):
        case.set(1, check, X)

    # Form 14.0 back: the distribution, the signatures and the oath.
    case.set_many(2, {
        14: "Margaret loses her husband of 27 years and his support; Lily, 13, loses her "
            "father's support, care and guidance through her minority; Daniel and Sarah are "
            "grown and live on their own; Robert and Joan lose the society of their only son.",
        15: X,
        16: X,
        17: "05/12/2025",
        18: "05/12/2025",
    })

    # Form 14.01: the hearing and the notice to those who have not waived.
    case.set_many(25, {4: "06/17/2025", 5: "10:00 a.m.",
                       6: "Courtroom 2, Franklin County Probate Court, Columbus, Ohio",
                       8: "05/13/2025", 9: X, 11: "14", 12: X, 13: X})

    # Form 14.2, the entry: every payment approved, notice given, the minor's share guarded.
    case.set_many(4, {17: "06/17/2025", 49: X,
                      50: X, 51: "58,085.60",
                      52: X, 53: "Ohio Valley Employee Health Plan", 54: "21,406.27"})
    for check in (4, 6, 8, 10, 13):
        case.set(4, check, X)
    case.set_many(5, {
        1: X,
        2: "The share of Lily M. Whitcombe, a minor, shall be paid to Margaret A. Whitcombe as "
           "guardian of her estate, to be deposited in a restricted account until she is "
           "eighteen.",
        3: X,
        4: "thirty days after the settlement proceeds are received",
        5: X,
        6: "The survival share shall be deposited in the estate account and accounted for in "
           "the estate.",
    })

    # Form 14.3, the report, and 14.4, the entry approving it.
    case.set_many(6, {4: "06/17/2025", 32: "07/21/2025",
                      37: "Tamarack Hills Funeral Home",
                      38: X, 39: "Scioto Valley Regional Medical Center; Buckeye Air Medical",
                      40: "58,085.60",
                      41: X, 42: "Ohio Valley Employee Health Plan", 43: "21,406.27"})
    case.set_many(7, {1: X, 2: X, 5: "07/21/2025", 6: "07/22/2025",
                      7: "ordinary U.S. mail", 8: "Nathaniel R. Pryce"})
    case.set_many(26, {4: "07/21/2025", 5: "06/17/2025", 7: X, 8: X, 9: X, 10: X})

    case.set_worksheet("accounting", [
        ["Settlement with Midwest Parcel Carriers, Inc. and Great Lakes Casualty Insurance "
         "Company | Release of all claims, policy no. CA-55-201-7781", "Gross Settlement", "",
         "850,000.00"],
        ["Contingent fee of one third under the fee agreement approved 06/14/2024",
         "Attorney Fees", "", "283,333.33"],
        ["Deposition transcripts, Buckeye Court Reporting", "Suit Expenses", "", "3,180.00"],
        ["Accident reconstruction expert, Keller Forensic Engineering", "Suit Expenses", "",
         "7,500.00"],
        ["Filing fees and service of process", "Suit Expenses", "", "412.50"],
        ["Tamarack Hills Funeral Home, funeral and burial", "Funeral/Burial Exps", "",
         "12,648.00"],
        ["Fiduciary fee of the administrator", "Fiduciary Fees", "", "2,500.00"],
        ["Scioto Valley Regional Medical Center | Trauma and intensive care, 05/28/2024 to "
         "05/31/2024", "Hosp/Med Exps", "", "48,215.60"],
        ["Buckeye Air Medical, air ambulance from the scene", "Hosp/Med Exps", "", "9,870.00"],
        ["Ohio Valley Employee Health Plan, reimbursement of benefits paid", "Subrogation", "",
         "21,406.27"],
    ])
    case.set_worksheet("kin", [
        ["Margaret A. Whitcombe", "1187 Tamarack Lane", "Westerville, Ohio 43081", "Spouse",
         "09/22/1972"] + KIN_ALL + ["", "210,934.30"],
        ["Daniel H. Whitcombe", "42 Sycamore Court", "Dublin, Ohio 43017", "Son",
         "03/05/1996"] + KIN_ALL + ["", "45,000.00"],
        ["Sarah Whitcombe Lindqvist", "719 North Fourth Street", "Columbus, Ohio 43215",
         "Daughter", "11/30/1998"] + KIN_ALL + ["", "45,000.00"],
        ["Lily M. Whitcombe, a minor", "1187 Tamarack Lane", "Westerville, Ohio 43081",
         "Daughter", "07/08/2011"] + KIN_MINOR + ["", "100,000.00"],
        ["Robert E. Whitcombe", "508 Crestview Road", "Worthington, Ohio 43085", "Father",
         "02/14/1946"] + KIN_ALL + ["", "10,000.00"],
        ["Joan L. Whitcombe", "508 Crestview Road", "Worthington, Ohio 43085", "Mother",
         "10/03/1948"] + KIN_ALL + ["", "10,000.00"],
        ["Estate of Harold J. Whitcombe", "c/o Margaret A. Whitcombe, Administrator",
         "1187 Tamarack Lane, Westerville, Ohio 43081", "Estate (survival claim)",
         ""] + SURVIVAL + ["", "40,000.00"],
    ])
    # The time in the probate court only: the retainer leaves those services out of the
    # contingent fee and bills them by the hour, on the application for attorney fees.
    case.set_worksheet("time", [
        ["Initial conference with Mrs. Whitcombe; her duties as administrator", "06/10/2024",
         "1.50", "300.00"],
        ["Application for authority to enter a contingent-fee agreement", "06/12/2024", "1.25",
         "300.00"],
        ["Hearing on the authority to enter the contingent-fee agreement", "06/14/2024", "0.75",
         "300.00"],
        ["Settlement papers: application to approve settlement and distribution, waivers",
         "05/06/2025", "4.25", "300.00"],
        ["Notice of the hearing by certified mail | Proof of the notice", "05/20/2025", "1.00",
         "300.00"],
        ["Hearing on the application to approve settlement and distribution", "06/17/2025",
         "1.50", "300.00"],
        ["Distribution to the beneficiaries; report of distribution", "07/21/2025", "2.25",
         "300.00"],
    ])

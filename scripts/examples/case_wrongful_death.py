"""The example wrongful-death case."""
from common import general


def wrongful_death(case):
    """Harold J. Whitcombe died after a collision with a delivery truck on I-270. His widow,
    the administrator of his estate, settles the wrongful-death and survival claims for
    $450,000 under a one-third contingent fee."""
    general(case,
            case_name="Harold J. Whitcombe",
            case_number="2024 ES 00417",
            judge="Laurel M. Ostrander",
            county="Franklin",
            caption_matter="Estate of Harold J. Whitcombe, Deceased",
            attorney="Nathaniel R. Pryce",
            attorney_street="250 East Broad Street, Suite 1400",
            attorney_city="Columbus, Ohio 43215",
            attorney_phone="(614) 555-0142",
            attorney_registration="0071234",
            client="Margaret A. Whitcombe",
            client_street="1187 Tamarack Lane",
            client_city="Westerville, Ohio 43081",
            client_phone="(614) 555-0199")
    # Form 14.0 front: the settlement, the payments asked for, and the allocation.
    for check in (4, 13, 29, 31, 17, 21):
        case.set(1, check, "X")
    # Form 14.2 front: the same payments in the entry.
    for check in (4, 6, 10, 13):
        case.set(4, check, "X")
    case.set_worksheet("accounting", [
        ["Settlement with Midwest Parcel Carriers, Inc. and its insurer | "
         "Release of all claims, policy no. CA-55-201-7781", "Gross Settlement", "",
         "$450,000.00"],
        ["Contingent fee of one third under the retainer approved 06/14/2024", "Attorney Fees",
         "", "$150,000.00"],
        ["Deposition transcripts, Buckeye Court Reporting", "Suit Expenses", "", "$2,417.50"],
        ["Accident reconstruction expert, Keller Forensic Engineering", "Suit Expenses", "",
         "$4,200.00"],
        ["Filing fees and service of process", "Suit Expenses", "", "$224.67"],
        ["Schoedinger Funeral Service, funeral and burial", "Funeral/Burial Exps", "",
         "$11,375.00"],
        ["Grant Medical Center, emergency and trauma care of the last illness", "Hosp/Med Exps",
         "", "$23,518.40"],
        ["Medicare conditional payment claim", "Subrogation", "", "$8,912.33"],
    ])
    x = "X"
    case.set_worksheet("kin", [
        ["Margaret A. Whitcombe", "1187 Tamarack Lane", "Westerville, Ohio 43081", "Spouse",
         "09/22/1958", x, "", x, x, x, "14.0K 14.1 14.2 14.3", "", "$134,352.10"],
        ["Daniel H. Whitcombe", "42 Sycamore Court", "Dublin, Ohio 43017", "Son", "03/05/1984",
         x, "", x, x, x, "14.0K 14.1 14.2 14.3", "", "$45,000.00"],
        ["Sarah Whitcombe Lindqvist", "719 North Fourth Street", "Columbus, Ohio 43215",
         "Daughter", "11/30/1987", x, "", x, x, x, "14.0K 14.1 14.2 14.3", "", "$45,000.00"],
        ["Estate of Harold J. Whitcombe", "1187 Tamarack Lane", "Westerville, Ohio 43081",
         "Estate (survival claim)", "", "", x, "", x, x, " 14.0S 14.2 14.3", "", "$25,000.00"],
    ])
    case.set_worksheet("time", [
        ["Initial conference with Mrs. Whitcombe; review of crash report", "06/10/2024", "2.50",
         "$300.00"],
        ["Application for authority to enter contingent-fee agreement", "06/12/2024", "1.25",
         "$300.00"],
        ["Depositions of the driver and the dispatcher | Preparation and attendance",
         "01/22/2025", "9.75", "$300.00"],
        ["Mediation at the offices of defense counsel", "04/03/2025", "6.00", "$300.00"],
        ["Settlement papers, application to approve settlement and distribution", "04/21/2025",
         "3.50", "$300.00"],
    ])

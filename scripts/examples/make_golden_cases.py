#!/usr/bin/env python3
"""Writes the client files of the golden cases in tests/data/cases from the facts below.

Each golden case folder holds case.tl5 (written here) and expected.txt (the figures worked out
by hand; never generated). Run it again after changing a case, then check expected.txt:

    scripts/examples/make_golden_cases.py build/bin/tolvane5-cli tests/data/cases
"""
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from clientfile import ClientFile  # noqa: E402
from golden_whitcombe import set_whitcombe_estate  # noqa: E402
from common import general  # noqa: E402

X = "X"


def wrongful_death_survival(case):
    """The Whitcombe estate of the example, with the grandchildren among the next of kin, so
    that forms 14.0, 14.2 and 14.3 need continuation pages, a bond premium as fiduciary fee and
    the paralegal's time."""
    set_whitcombe_estate(case)
    case.set(1, 15, X)   # 14.0 front: fiduciary fees
    case.set(4, 8, X)    # 14.2 front: fiduciary fees
    # 14.2 back: the first finding ticked with its text, the second unticked with a stale text.
    case.set(5, 1, X)
    case.set(5, 2, "The settlement is fair, just and reasonable.")
    case.set(5, 4, "Text of a finding left from a draft")
    # 14.3 front: the fiduciary fee went to the surety, not to the attorney.
    case.set(6, 9, "Ohio Casualty Insurance Company", overridden=True)
    # Two confidential information sheets.
    case.copy_counts[2] = 2
    case.set(32, 10, "Harold J. Whitcombe")
    case.set(32, 10, "Margaret A. Whitcombe", copy=1)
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
        ["Probate bond premium, Ohio Casualty Insurance Company", "Fiduciary Fees", "",
         "$650.00"],
        ["Grant Medical Center, emergency and trauma care of the last illness", "Hosp/Med Exps",
         "", "$23,518.40"],
        ["Medicare conditional payment claim", "Subrogation", "", "$8,912.33"],
    ])
    kin = "14.0K 14.1 14.2 14.3"
    case.set_worksheet("kin", [
        ["Margaret A. Whitcombe", "1187 Tamarack Lane", "Westerville, Ohio 43081", "Spouse",
         "09/22/1958", X, "", X, X, X, kin, "", "$100,000.00"],
        ["Daniel H. Whitcombe", "42 Sycamore Court", "Dublin, Ohio 43017", "Son", "03/05/1984",
         X, "", X, X, X, kin, "", "$30,000.00"],
        ["Sarah Whitcombe Lindqvist", "719 North Fourth Street", "Columbus, Ohio 43215",
         "Daughter", "11/30/1987", X, "", X, X, X, kin, "", "$30,000.00"],
        ["Thomas R. Whitcombe", "88 Harbor View Drive", "Sandusky, Ohio 44870", "Son",
         "07/14/1990", X, "", X, X, X, kin, "", "$30,000.00"],
        ["Emma J. Whitcombe", "42 Sycamore Court", "Dublin, Ohio 43017", "Granddaughter",
         "02/11/2004", X, "", X, X, X, kin, "", "$6,740.42"],
        ["Lucas H. Whitcombe", "42 Sycamore Court", "Dublin, Ohio 43017", "Grandson",
         "08/19/2006", X, "", X, X, X, kin, "", "$6,740.42"],
        ["Anders Lindqvist", "719 North Fourth Street", "Columbus, Ohio 43215", "Grandson",
         "05/02/2005", X, "", X, X, X, kin, "", "$6,740.42"],
        ["Freya Lindqvist", "719 North Fourth Street", "Columbus, Ohio 43215", "Granddaughter",
         "01/09/2006", X, "", X, X, X, kin, "", "$6,740.42"],
        ["Owen T. Whitcombe", "88 Harbor View Drive", "Sandusky, Ohio 44870", "Grandson",
         "06/30/2005", X, "", X, X, X, kin, "", "$6,740.42"],
        ["Estate of Harold J. Whitcombe", "1187 Tamarack Lane", "Westerville, Ohio 43081",
         "Estate (survival claim)", "", "", X, "", X, X, "14.0S 14.2 14.3", "", "$25,000.00"],
    ])
    case.set_worksheet("time", [
        ["Initial conference with Mrs. Whitcombe; review of crash report", "06/10/2024", "2.50",
         "$300.00"],
        ["Application for authority to enter contingent-fee agreement", "06/12/2024", "1.25",
         "$300.00"],
        ["Depositions of the driver and the dispatcher | Preparation and attendance",
         "01/22/2025", "9.75", "$300.00"],
        ["Mediation at the offices of defense counsel", "04/03/2025", "6.00", "$300.00"],
        ["Travel to mediation (not charged)", "04/03/2025", "", "$300.00"],
        ["Settlement papers, application to approve settlement and distribution", "04/21/2025",
         "3.50", "$300.00"],
        ["Paralegal: kin worksheet, addresses and birth dates of the beneficiaries",
         "04/22/2025", "4.00", "$95.00"],
    ])


def minor_settlement(case):
    """Emily R. Castellano, nine, was hurt as a passenger when her mother's car was struck from
    behind on Route 18. Her parents apply together to settle her claim for $60,000."""
    general(case,
            case_name="Emily R. Castellano",
            case_number="2025 MS 00212",
            judge="Marcus D. Hollins",
            county="Summit",
            caption_matter="Settlement of the Claim of Emily R. Castellano, a Minor",
            attorney="Denise K. Abernathy",
            attorney_street="One Cascade Plaza, Suite 900",
            attorney_city="Akron, Ohio 44308",
            attorney_phone="(330) 555-0117",
            attorney_registration="0084417",
            client="Christina M. Castellano",
            client_street="2290 Ridgewood Road",
            client_city="Akron, Ohio 44313",
            client_phone="(330) 555-0160",
            second_client="Anthony J. Castellano")
    # The minor's particulars.
    case.set_many(0, {5: "Emily R. Castellano", 6: "04/17/2016", 7: "2290 Ridgewood Road",
                      9: "Akron, Ohio 44313", 13: "9"})
    # Form 22.0 front: the parents, the depository, and what the application asks for.
    case.set_many(8, {10: "Christina M. Castellano and Anthony J. Castellano",
                      13: "Huntington National Bank",
                      15: "Christina M. Castellano and Anthony J. Castellano, parents",
                      16: "Fairlawn office, 3265 West Market Street, Fairlawn, Ohio 44333",
                      18: "Restricted savings account until Emily is eighteen"})
    for check in (19, 27, 29):
        case.set(8, check, X)
    # Form 22.0 back: loss of service, net proceeds, deposit; no other disposition.
    for check in (1, 7, 12):
        case.set(9, check, X)
    case.set(9, 17, "left from a draft")
    # Form 22.2, the entry: every amount approved, the net proceeds deposited.
    for check in (4, 6, 10, 13, 18, 22):
        case.set(11, check, X)
    # Form 22.4, the report: the net proceeds were deposited.
    case.set(13, 22, X)
    case.copy_counts[1] = 1   # one verification of receipt and deposit (22.3)
    case.set_worksheet("accounting", [
        ["Erie Insurance Exchange, policy 4402-118-73 | Settlement of Emily's bodily injury "
         "claim", "", "Settlement Offer", "$60,000.00"],
        ["Akron Children's Hospital | Emergency department, 03/02/2024", "", "Medical Expenses",
         "$4,812.60"],
        ["Summit Orthopedics, fracture care and cast", "", "Medical Expenses", "$2,365.00"],
        ["Physical therapy, Akron General Rehab, 12 visits", "", "Medical Expenses",
         "$1,440.00"],
        ["Contingent fee of one third", "", "Attorney Fees", "$20,000.00"],
        ["Filing fee and certified copies", "", "Suit Expenses", "$215.50"],
        ["Parents' claim for loss of services and medical expenses paid", "", "Loss of Service",
         "$2,500.00"],
        ["Counseling, Dr. Anjali Patel, 8 sessions", "", "Other Expenses", "$650.00"],
    ])
    case.set_worksheet("kin", [
        ["Christina M. Castellano", "2290 Ridgewood Road", "Akron, Ohio 44313", "Mother",
         "10/03/1987", "", "", "", "", "", "22.1", X, ""],
        ["Anthony J. Castellano", "2290 Ridgewood Road", "Akron, Ohio 44313", "Father",
         "12/19/1985", "", "", "", "", "", "22.1", X, ""],
    ])
    case.set_worksheet("time", [
        ["Initial conference with Mr. and Mrs. Castellano", "03/20/2024", "1.50", "$250.00"],
        ["Demand package to Erie | Negotiation with the adjuster", "11/04/2024", "4.25",
         "$250.00"],
        ["Application to settle a minor's claim, entry and waivers", "02/10/2025", "2.00",
         "$250.00"],
    ])


def adult_ward_settlement(case):
    """Raymond P. Oyelaran, under guardianship since a brain injury from a fall on an icy
    loading dock, settles his premises claim for $125,000 through his sister and guardian."""
    general(case,
            case_name="Raymond P. Oyelaran",
            case_number="2025 GA 01134",
            judge="Ellen S. Marchetti",
            county="Hamilton",
            caption_matter="Guardianship of Raymond P. Oyelaran, an Incompetent Adult",
            attorney="Victor L. Sandoval",
            attorney_street="36 East Seventh Street, Suite 2100",
            attorney_city="Cincinnati, Ohio 45202",
            attorney_phone="(513) 555-0183",
            attorney_registration="0069952",
            client="Grace A. Oyelaran-Boateng",
            client_street="714 Linden Avenue",
            client_city="Cincinnati, Ohio 45206",
            client_phone="(513) 555-0121")
    case.set_many(0, {5: "Raymond P. Oyelaran", 6: "08/23/1978",
                      7: "Riverview Care Center, 5500 Delhi Pike", 9: "Cincinnati, Ohio 45238"})
    case.set(33, 5, "46")   # the application's answer 5 is the user's on this form
    for check in (19, 27, 29):
        case.set(33, check, X)
    case.set(34, 7, X)
    for check in (4, 6, 10, 18):
        case.set(35, check, X)
    # The report: the net proceeds deposited, less what the guardian paid out first.
    case.set(36, 19, X)
    case.set(36, 21, "43,114.20", overridden=True)
    case.set(36, 42, "1,500.00")
    case.set_worksheet("accounting", [
        ["Great Lakes Mutual Insurance Company | Settlement of the premises liability claim",
         "", "Settlement Offer", "$125,000.00"],
        ["University of Cincinnati Medical Center | Inpatient care, 02/11/2025 to 02/26/2025",
         "", "Medical Expenses", "$18,406.25"],
        ["Drake Rehabilitation Center, 41 days", "", "Medical Expenses", "$9,850.00"],
        ["Contingent fee of one third", "", "Attorney Fees", "$41,666.67"],
        ["Expert witness on premises safety, Gaines Consulting", "", "Suit Expenses",
         "$3,250.00"],
        ["Medicaid recovery, Ohio Dept. of Medicaid", "", "Other Expenses", "$7,212.88"],
    ])
    case.set_worksheet("time", [
        ["Conference with the guardian", "03/04/2025", "1.00", "$275.00"],
        ["Application to settle, entry and report", "05/12/2025", "3.50", "$275.00"],
    ])


GOLDEN_CASES = {
    "wrongful-death-survival": wrongful_death_survival,
    "minor-settlement": minor_settlement,
    "adult-ward-settlement": adult_ward_settlement,
}


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_golden_cases.py PATH/TO/tolvane5-cli OUTPUT-FOLDER")
    cli, out = sys.argv[1], pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as tmp:
        empty = pathlib.Path(tmp) / "empty.tl5"
        subprocess.run([cli, "new", str(empty)], check=True)
        for name, build in GOLDEN_CASES.items():
            case = ClientFile.read(empty)
            build(case)
            folder = out / name
            folder.mkdir(parents=True, exist_ok=True)
            case.write(folder / "case.tl5")
            again = pathlib.Path(tmp) / f"{name}.tl5"
            subprocess.run([cli, "resave", str(folder / "case.tl5"), str(again)], check=True)
            if again.read_bytes() != (folder / "case.tl5").read_bytes():
                sys.exit(f"{name} does not survive a resave")
            print(f"wrote {folder / 'case.tl5'}")


if __name__ == "__main__":
    main()

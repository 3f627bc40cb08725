"""What the example cases share: the answers of the general information page (page 0) by name,
so the cases read as a lawyer would fill them in."""

# Answers of the general information page (page 0) used by the examples.
GENERAL = {
    "case_name": 0,          # the name in the caption: decedent, minor or ward
    "case_number": 1,
    "judge": 2,
    "county": 3,
    "caption_matter": 4,     # what the caption calls the matter, e.g. "Estate of ..., Deceased"
    "attorney": 14,
    "attorney_street": 15,
    "attorney_city": 16,
    "attorney_phone": 17,
    "attorney_registration": 18,
    "client": 19,
    "client_street": 20,
    "client_city": 21,
    "client_phone": 22,
    "second_client": 24,
}


def general(case, **values):
    for name, text in values.items():
        case.set(0, GENERAL[name], text)




# The particulars of a minor or an adult ward, and the second client, on the general information
# page (the claims of minors and adult wards).
GENERAL.update({
    "ward": 5,               # the minor or the adult ward
    "ward_birth_date": 6,
    "ward_street": 7,
    "ward_city": 9,
    "guardian": 10,          # guardian of the estate, if one is appointed
    "injury_date": 11,
    "payer": 12,             # the party paying the settlement
    "ward_age": 13,
    "client_capacity": 23,
    "second_client_street": 25,
    "second_client_city": 26,
    "second_client_phone": 27,
    "second_client_capacity": 28,
    "attorney_email": 29,
    "attorney_fax": 30,
})

# The decedent's date of death, on the general information page (the wrongful-death claims).
GENERAL.update({
    "death_date": 8,
})

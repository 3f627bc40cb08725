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



# The decedent's date of death, on the general information page (the wrongful-death claims).
GENERAL.update({
    "death_date": 8,
})

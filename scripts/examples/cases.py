"""The example cases of data/examples, each built by a function of its own module."""
from case_wrongful_death import wrongful_death
from case_minor import minor
from case_adult_ward import adult_ward

EXAMPLES = {
    "wrongful-death.tl5": wrongful_death,
    "minor-settlement.tl5": minor,
    "adult-ward-settlement.tl5": adult_ward,
}

# What the schedules, the retainer, the fee papers, form 15.7 and the confidential sheets need.
from case_extras import (add_adult_ward_extras, add_minor_extras,  # noqa: E402
                         add_wrongful_death_extras, with_extras)

EXAMPLES["wrongful-death.tl5"] = with_extras(wrongful_death, add_wrongful_death_extras)
EXAMPLES["minor-settlement.tl5"] = with_extras(minor, add_minor_extras)
EXAMPLES["adult-ward-settlement.tl5"] = with_extras(adult_ward, add_adult_ward_extras)

"""The example cases of data/examples, each built by a function of its own module."""
from case_wrongful_death import wrongful_death

EXAMPLES = {
    "wrongful-death.tl5": wrongful_death,
}

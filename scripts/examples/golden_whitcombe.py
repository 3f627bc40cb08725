"""The Whitcombe estate as its golden figures were worked out by hand: the answers of its pages,
frozen here apart from the example case of data/examples, which goes on changing, so that the
golden case (tests/data/cases/wrongful-death-survival) never moves under its expected figures."""

# (page, copy) -> {answer index: text}; an overridden answer as (text, True).
WHITCOMBE_ESTATE = {
    (0, 0): {
        0: 'Harold J. Whitcombe',
        1: '2024 ES 00417',
        2: 'Laurel M. Ostrander',
        3: 'Franklin',
        4: 'Estate of Harold J. Whitcombe, Deceased',
        14: 'Nathaniel R. Pryce',
        15: '250 East Broad Street, Suite 1400',
        16: 'Columbus, Ohio 43215',
        17: '(614) 555-0142',
        18: '0071234',
        19: 'Margaret A. Whitcombe',
        20: '1187 Tamarack Lane',
        21: 'Westerville, Ohio 43081',
        22: '(614) 555-0199',
    },
    (1, 0): {
        4: 'X',
        13: 'X',
        15: 'X',
        17: 'X',
        21: 'X',
        29: 'X',
        31: 'X',
    },
    (4, 0): {
        4: 'X',
        6: 'X',
        8: 'X',
        10: 'X',
        13: 'X',
    },
    (5, 0): {
        1: 'X',
        2: 'The settlement is fair, just and reasonable.',
        4: 'Text of a finding left from a draft',
    },
    (6, 0): {
        9: ('Ohio Casualty Insurance Company', True),
    },
    (32, 0): {
        10: 'Harold J. Whitcombe',
    },
    (32, 1): {
        10: 'Margaret A. Whitcombe',
    },
}


def set_whitcombe_estate(case):
    """Sets every frozen answer of the estate."""
    for (page, copy), answers in WHITCOMBE_ESTATE.items():
        for index, value in answers.items():
            text, overridden = value if isinstance(value, tuple) else (value, False)
            case.set(page, index, text, copy=copy, overridden=overridden)

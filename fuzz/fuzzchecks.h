#pragma once

#include <QByteArrayView>
#include <QString>

namespace Tolvane5 {

class TAnswer;

// The properties the fuzz targets check, one function per target. Each takes one input and
// returns empty when every property holds, else what failed; the fuzz targets abort on a
// failure, and the regression test replays the saved findings through the same functions in the
// normal build. Reports made while checking are swallowed.

// The client file reader and writer. The bytes are read into `first` with the reports the result
// calls for (one refusal; none for a file read whole; 33030 for a file cut off, then 33040 for
// texts cut), and every copy its counts announce is read unless the file is cut off. What the
// writer makes of the copies read, in the number of lines the layout gives and no larger than the
// reader takes, reads back whole into `second` without a report, to the same counts, answers,
// flags and worksheets, and writes again to the same bytes. That written file cut short (without
// its last line, and at a place the input picks) is refused or read in part, never whole.
// `first` and `second` are fresh stores and are left fresh.
QString CheckClientFileInput(QByteArrayView bytes, TAnswer &first, TAnswer &second);

// The settings file reader: the values read are sane (a magnification from 0.75 to 4), the
// text written from them has one line per item, and reading that text gives the same values and
// writing them the same text again.
QString CheckSettingsInput(QByteArrayView bytes);

// The page data file reader: it gives an answer for any bytes, the same for CR LF and LF.
QString CheckPageDataInput(QByteArrayView bytes);

// The template merge. The input is split: byte 0 picks the page, byte 1 the overridden answers
// (answer i when bit i % 8 is set), byte 2 bit 0 says the answers are UTF-16 (so they can hold
// lone surrogates) rather than UTF-8; then the template (Windows-1252) up to the first zero byte,
// then the answers, separated by U+0000. The answers are typed texts as entry keeps them, every
// second one joined with the program's layout code beside it. The fuzzed template is merged for
// robustness, and the first eight answers are also merged into a sound template that holds every
// marker kind for each of them: that page must come out sound (balanced groups, ASCII) with no
// template marker left, and with no control word that neither the template nor the program put
// there. `store` must be a fresh store; the answers set in it are put back afterwards.
QString CheckMergeInput(QByteArrayView bytes, TAnswer &store);

} // namespace Tolvane5

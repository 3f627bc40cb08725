#pragma once

#include "mergeposition.h"

#include <QString>

namespace Tolvane5 {

// The fixed catalogue of message texts and added instructions. A caller never composes a
// message: it reports a code, message number x 10 + added-instruction digit.

struct ErrorCode
{
    quint16 code = 0;

    int messageNumber() const { return code / 10; }
    int instructionDigit() const { return code % 10; }
};

// The catalogue text of a message number; message 2118 is composed with the position of the
// merge it was reported in (page 0, variable 0 outside a merge), and an unknown number gives the
// "Unidentified error" text.
QString MessageText(int messageNumber, const MergePosition &position = {});

// The text of an added-instruction digit; digit 0 (and any digit outside 0 to 9) is empty.
QString AddedInstruction(int digit);

} // namespace Tolvane5

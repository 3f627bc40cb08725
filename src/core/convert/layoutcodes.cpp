#include "layoutcodes.h"

#include <array>

namespace Tolvane5 {

namespace {

// The control words the program puts into answers, each with its closing blank.
constexpr std::array<QStringView, 1> kLayoutWords = {u"par "};

} // namespace

QString LayoutParagraphBreak()
{
    return QChar(kLayoutMark) + kLayoutWords[0].toString();
}

qsizetype LayoutCodeLength(QStringView text, qsizetype position)
{
    if (position >= text.size() || text.at(position) != kLayoutMark)
        return 0;
    const QStringView rest = text.sliced(position + 1);
    for (QStringView word : kLayoutWords) {
        if (rest.startsWith(word))
            return 1 + word.size();
    }
    return 0;
}

QString WithoutLayoutMarks(const QString &text)
{
    if (!text.contains(QChar(kLayoutMark)))
        return text;
    return QString(text).remove(QChar(kLayoutMark));
}

} // namespace Tolvane5

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Tolvane5 {

// Breaking a description into the lines a printed column holds. Counting (how many sheets a
// schedule needs) and filling (which line goes on which sheet) use the same breaking, so they
// always agree. Texts are measured in Arial (Liberation Sans widths) at 96 pixels per inch.

// One wrapped line of a paragraph: positions of its first and last character, counted from 1.
struct TLineAccessor
{
    qint32 lineStart = 0;
    qint32 lineEnd = 0;
    qint32 lineLength() const { return lineEnd - lineStart + 1; }
};
using TLineAccessorArray = QList<TLineAccessor>;

// The width a column of `inches` offers a line, in pixels: Trunc(inches x 96 x 0.68), so that
// 5.2 inches give 339 and 2.5 inches 163. The factor keeps every line well inside its printed
// column whatever the word processor does with the spacing.
int LayoutWidth(double inches);

// The wrap of one paragraph (a text without line breaks) into lines no wider than `width`.
TLineAccessorArray GetLineAccessors(QStringView paragraph, double pointSize, int width);

// Every paragraph of a multi-line text broken into lines.
QStringList MemoToLines(QStringView text, double pointSize, int width);

// The printed lines of an answer or cell in its one-line form (" | " between its lines), in
// Arial of `pointSize` points, in a column `inches` wide.
QStringList FitText(const QString &text, double pointSize, double inches);

} // namespace Tolvane5

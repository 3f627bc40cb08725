#pragma once

#include <QString>

namespace Tolvane5 {

class TAnswer;

// Text put around the printed answer of one index, so a preview can show where it prints (a
// highlight); no answer is marked by default.
struct AnswerMark
{
    int index = -1;
    QString before;
    QString after;
};

// Fills one page template with the answers of one page copy. Each variable marker ("/" + kind
// + answer index + "/") becomes the answer rendered by its kind; an overridden answer prints in
// the override colour. The merge state lives as long as its owner (a print run's document).
class PageMerger
{
public:
    // The merged page. The template's page data file has been found sound where it was read.
    QString MergePage(const QString &templateText, const TAnswer &store, int page, int copy);

    // The number at `position` of `text` up to the first space, "\", "{" or "}"; -1 when
    // nothing there reads as a number (codes 21070 and 21060 for malformed text).
    static int GetNumFromText(const QString &text, qsizetype position);

    int currentFontSize() const { return m_fontSize; }

    void setMark(AnswerMark mark) { m_mark = std::move(mark); }

private:
    // Half-points of the last "\fs" passed; carried from page to page.
    int m_fontSize = 0;
    AnswerMark m_mark;
};

// The check-box font switch of a page: "\f" + the number of the font table entry that names
// Wingdings + " ", or empty when the template has none.
QString CheckBoxFontSwitch(const QString &templateText);

} // namespace Tolvane5

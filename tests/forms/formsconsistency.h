#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Tolvane5 {

// The consistency of a page's answer map, page screen and templates, and of the map with what
// the calculations write. Each check returns the problems it finds, each naming the page and the
// answer index, so a failing test says exactly what to mend.

struct MapEntry
{
    int index = 0;
    QString name; // CamelCase, unique within the page (answernames.h)
    QString kind; // text, amount, percent, whole, number, check, radio, memo, combo, caption
    QString filledBy; // user, user-cleared, calc, calc-override, printout
    QString meaning;
    QString needed = {}; // -, yes or if BOX, then perhaps from PageNN.Name (forms/README.md)
};
using AnswerMap = QMap<int, MapEntry>;

// Reads forms/maps/pageNN.tsv; problems (a bad line) are appended to `problems`.
AnswerMap ReadAnswerMap(const QString &path, int page, QStringList &problems);

// A control of a page screen that binds an answer.
struct BoundControl
{
    QString className;
    QString name;
    int tag = 0;
    QString styleName;
    bool enabled = true;
    QString entryFormat = {}; // "date" for an edit that holds a date
};

// The controls with a Tag in a page screen file (Qt Designer XML).
QList<BoundControl> ReadBoundControls(const QString &psfPath, QStringList &problems);

// Every bound Tag lies inside the page's answers and matches the map's kind; calculated answers
// are never editable plain fields; the answers the screen binds are returned in `bound`.
QStringList CheckScreen(
    int page, const AnswerMap &map, const QList<BoundControl> &controls, QSet<int> &bound);

// The answer indices the markers of a template name.
QList<int> TemplateMarkers(const QString &templateText);

// Every marker names an answer that a page screen (`boundOnScreen`, nullptr while the page has
// no screen yet), a calculation or a printout fills.
QStringList CheckTemplate(int page, const QString &templateName, const QString &templateText,
    const AnswerMap &map, const QSet<int> *boundOnScreen);

// The answers of each page that a calculation writes, found by running the calculation on a
// case that uses every form, with every answer first set to a sentinel: `always` holds the
// writes made whatever the override flags say, `any` every write.
struct CalculatedAnswers
{
    QMap<int, QSet<int>> any;
    QMap<int, QSet<int>> always;
};
CalculatedAnswers ProbeCalculatedAnswers();

// Every answer the needed column says a paper needs is printed by the page's template.
QStringList CheckNeededPrinted(int page, const QString &templateName, const QString &templateText);

// The needed column against the calculations, on a case that fills every answer of the lawyer's
// with a text of its own: a calculated answer that a paper needs and that copies answers of the
// lawyer names them after "from" (and no other); one that waits for a box is empty while the box
// is not ticked.
QStringList CheckNeededByCalculation();

// Every answer a calculation writes is mapped as calculated (or as the user's answer that a
// calculation empties), and every answer mapped as calculated is written by one.
QStringList CheckCalculated(int page, const AnswerMap &map, const CalculatedAnswers &probe);

} // namespace Tolvane5

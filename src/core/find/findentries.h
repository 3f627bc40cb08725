#pragma once

#include <QList>
#include <QString>

namespace Tolvane5 {

// What Find Field can take the user to: a field of a page, a column of a worksheet, or a
// command of the menus.
struct FindEntry
{
    enum class Kind { Field, WorksheetColumn, Command };

    Kind kind = Kind::Field;
    QString label; // what the screen calls it: the field's label, the column, the menu entry
    QString meaning; // what it holds, in a lawyer's words, where that says more than the label
    QString where; // the page and its section, the worksheet, the menu
    int page = -1; // a field: the page
    int tag = 0; // a field: the Tag of its control on the page screen
    int worksheet = -1; // a worksheet column: the worksheet (WorksheetKind) ...
    QString control; // ... and the entry control of the column; a command: its action's name

    // The line a list of matches shows.
    QString title() const;
};

// The fields of every page a user can open, read from the installed page screen files of
// `pageScreenFolder` (their labels, the meanings of their answers, the sections they stand in),
// in page order. A page screen that cannot be read adds nothing: the page itself says so when it
// is opened.
QList<FindEntry> PageFieldEntries(const QString &pageScreenFolder);

// The entries in which every word of `query` occurs (case and accents aside) in the label, the
// meaning or the place; those whose label begins with the query's first word first, then in the
// order given. An empty query matches nothing.
QList<FindEntry> FindMatches(const QList<FindEntry> &entries, const QString &query);

} // namespace Tolvane5

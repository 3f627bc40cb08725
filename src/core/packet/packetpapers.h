#pragma once

#include <QList>
#include <QString>

namespace Tolvane5 {

struct PrintBox;
class TAnswer;

// The papers of a filing packet: one PDF file for each paper of the print selection, and one
// for each confidential sheet, which never goes into the complete file.

// Who and what the packet is for, as its file names and document properties say it.
struct PacketCase
{
    // "2024 ES 00417"; the client file's name while the case has no number yet.
    QString caseNumber;
    // "Estate of Harold J. Whitcombe, Deceased, Case No. 2024 ES 00417, Probate Court of
    // Franklin County, Ohio": the subject of every file.
    QString caption;
    // The attorney's name: the author of every file.
    QString attorney;
};

// The case of a calculated store; `clientFileName` ("Whitcombe.tl5") stands in for a missing
// case number.
PacketCase PacketCaseOf(const TAnswer &store, const QString &clientFileName);

struct PacketPaper
{
    const PrintBox *box = nullptr;
    // The copy of the page a confidential sheet prints; -1 for a paper that prints all its pages.
    int copy = -1;
    // "14.0"; empty for a paper without a form number.
    QString formNumber;
    // "Application to Approve Settlement and Distribution".
    QString title;
    // Whose confidential sheet it is.
    QString person;
    bool confidential = false;
    // The file's name in the packet's folder, unique among the packet's files.
    QString fileName;

    // The paper's title in its properties and bookmark: "Form 14.0 Application to Approve
    // Settlement and Distribution", "Confidential Personal Information: Lily M. Whitcombe".
    QString documentTitle() const;
};

// The papers of the ticked boxes in the order of the court file, named for `caseNumber`. A box
// of sheets the lawyer adds one by one (the confidential sheets) gives one paper per sheet in
// use, none while there is none.
QList<PacketPaper> PacketPapers(
    const TAnswer &store, const QList<const PrintBox *> &ticked, const QString &caseNumber);

// How the export lists the paper of a box: its form number and title as the files name them
// ("Form 22.0 Application to Settle a Minor's Claim"), or its title alone.
QString PaperHeading(const PrintBox &box);

// Whether a box of the print selection prints confidential sheets (personal identifiers), which
// are filed apart from the public case file.
bool IsConfidentialPaper(const PrintBox &box);

// The name of the file that holds every paper that is not confidential: "<case> - complete.pdf".
QString CompleteFileName(const QString &caseNumber);

// `text` as part of a file name: the characters file systems refuse (/ \ : * ? " < > | and
// control characters) become "-", runs of blanks one space, at most 80 characters, no dot or
// blank at either end.
QString FileNamePart(const QString &text);

} // namespace Tolvane5

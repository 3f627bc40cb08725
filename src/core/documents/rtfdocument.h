#pragma once

#include "mergepage.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace Tolvane5 {

class TAnswer;

// One RTF document of merged pages. The first page comes whole with its header; every later
// page adds its body behind a page break inside the first page's outer group.
class RtfDocument
{
public:
    RtfDocument(const TAnswer &store, QString templateFolder, QString pageDataFolder);

    // Starts the document with the template `fileName` merged for a copy of `page` (copy 0
    // when the print starts it; a later one for the paper of that copy alone).
    void StartDocument(const QString &fileName, int page, int copy = 0);
    // Merges a copy of a page and appends its body. Later copies of pages 4 and 6 print from
    // their continuation templates 20 and 21 with the page data file of their own page.
    void AppendPage(int page, int copy);
    // Adds a page copy: it starts the document when nothing is in it yet.
    void AddPage(int page, int copy);
    // Adds a page copy whose template has a file name of its own (the worksheet printouts).
    void AddPage(int page, const QString &firstPageFileName);

    // Marks the printed answer of an index in every page merged from now on.
    void setAnswerMark(AnswerMark mark) { m_merger.setMark(std::move(mark)); }

    bool documentStarted() const { return m_started; }
    const QString &text() const { return m_document; }

    // Writes the document as ASCII RTF; empty on success, else what went wrong.
    QString SaveDocument(const QString &path) const;

    const TAnswer &store() const { return m_store; }

private:
    // The merged text of a page, with its lines ended by CR LF.
    QString mergedPage(const QString &templateFileName, int page, int copy);
    // An installed template (its lines ended by CR LF), read and checked once. A damaged one
    // throws InstalledFileError naming it and its fault.
    const QString &templateText(const QString &fileName);
    // The page data file of a page, read and checked once; a damaged one throws as above.
    void checkPageData(int page);

    const TAnswer &m_store;
    QString m_templateFolder;
    QString m_pageDataFolder;
    PageMerger m_merger;
    QString m_document;
    bool m_started = false;
    QHash<QString, QString> m_templates;
    QSet<int> m_soundPageData;
};

// "PAGE" + number + ".RTF", "PAGE" + number + ".DAT"
QString TemplateFileName(int templateNumber);
QString PageDataFileName(int page);

} // namespace Tolvane5

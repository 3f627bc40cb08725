#include "rtfdocument.h"

#include "answers/answerstore.h"
#include "files/savefile.h"
#include "installedfile.h"
#include "messages/commandaborted.h"
#include "pagedatafile.h"
#include "rtftext.h"

#include <QDir>

#include <algorithm>

namespace Tolvane5 {

namespace {

// Lines ended by CR LF, the last one too, whatever line ends the file had.
QString withCrLfLines(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    if (!lines.endsWith(u'\n'))
        lines += u'\n';
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines;
}

InstalledFileError damagedFile(const QString &folder, const QString &fileName, const QString &fault)
{
    return InstalledFileError(QDir::toNativeSeparators(FindInstalledFile(folder, fileName)),
        QStringLiteral("it is damaged, ") + fault);
}

} // namespace

QString TemplateFileName(int templateNumber)
{
    return QStringLiteral("PAGE%1.RTF").arg(templateNumber);
}

QString PageDataFileName(int page)
{
    return QStringLiteral("PAGE%1.DAT").arg(page);
}

RtfDocument::RtfDocument(const TAnswer &store, QString templateFolder, QString pageDataFolder)
    : m_store(store)
    , m_templateFolder(std::move(templateFolder))
    , m_pageDataFolder(std::move(pageDataFolder))
{ }

const QString &RtfDocument::templateText(const QString &fileName)
{
    // A run prints many copies of the same pages: each installed file is read once per document.
    if (const auto found = m_templates.constFind(fileName); found != m_templates.cend())
        return *found;
    const QString text = ReadInstalledText(m_templateFolder, fileName);
    // A template that cannot be joined whole (cut short, or its body marker misplaced) would
    // print part of a form or break the document: the run ends naming the file.
    if (const QString fault = TemplateFault(text); !fault.isEmpty())
        throw damagedFile(m_templateFolder, fileName, fault);
    // The merge drops whole line breaks only, so the merged page keeps these line ends.
    return *m_templates.insert(fileName, withCrLfLines(text));
}

void RtfDocument::checkPageData(int page)
{
    if (m_soundPageData.contains(page))
        return;
    const QString fileName = PageDataFileName(page);
    const QString text = ReadInstalledText(m_pageDataFolder, fileName);
    if (const QString fault = PageDataFileFault(text, AnswerCount(page)); !fault.isEmpty())
        throw damagedFile(m_pageDataFolder, fileName, fault);
    m_soundPageData.insert(page);
}

QString RtfDocument::mergedPage(const QString &templateFileName, int page, int copy)
{
    const QString &text = templateText(templateFileName);
    checkPageData(page);
    return m_merger.MergePage(text, m_store, page, copy);
}

void RtfDocument::StartDocument(const QString &fileName, int page, int copy)
{
    m_document = mergedPage(fileName, page, copy);
    m_started = true;
}

void RtfDocument::AppendPage(int page, int copy)
{
    // The body: from behind the body marker to the last closing brace, which goes.
    QString pageText = mergedPage(TemplateFileName(TemplateNumber(page, copy)), page, copy);
    TrimClosingBrace(pageText);
    const qsizetype body = pageText.indexOf(kBodyMarker) + kBodyMarker.size();
    TrimClosingBrace(m_document);
    m_document += QStringLiteral("\\page ");
    m_document += QStringView(pageText).sliced(std::min(body, pageText.size()));
    m_document += u'}';
}

void RtfDocument::AddPage(int page, int copy)
{
    if (m_started)
        AppendPage(page, copy);
    else
        StartDocument(QStringLiteral("page%1.rtf").arg(page), page);
}

void RtfDocument::AddPage(int page, const QString &firstPageFileName)
{
    if (m_started)
        AppendPage(page, 0);
    else
        StartDocument(firstPageFileName, page);
}

QString RtfDocument::SaveDocument(const QString &path) const
{
    return SaveFileContents(path, RtfFileBytes(m_document));
}

} // namespace Tolvane5

#include "rtfdocument.h"

#include "answers/answerstore.h"
#include "convert/textfile.h"
#include "installedfile.h"
#include "messages/commandaborted.h"
#include "rtftext.h"

#include <QDir>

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
{
}

QString RtfDocument::mergedPage(const QString &templateFileName, int page, int copy)
{
    const QString templateText = ReadInstalledText(m_templateFolder, templateFileName);
    // A template without its body marker cannot be joined to others; it is a damaged file.
    if (!templateText.contains(kBodyMarker))
        throw InstalledFileError(
            QDir::toNativeSeparators(FindInstalledFile(m_templateFolder, templateFileName)),
            QStringLiteral("it has no body marker \\'b7"));
    const QString pageData = ReadInstalledText(m_pageDataFolder, PageDataFileName(page));
    return withCrLfLines(m_merger.MergePage(templateText, pageData, m_store, page, copy));
}

void RtfDocument::StartDocument(const QString &fileName, int page)
{
    m_document = mergedPage(fileName, page, 0);
    m_started = true;
}

void RtfDocument::AppendPage(int page, int copy)
{
    QString pageText = mergedPage(TemplateFileName(TemplateNumber(page, copy)), page, copy);
    pageText.remove(0, pageText.indexOf(kBodyMarker) + kBodyMarker.size());
    pageText.prepend(QStringLiteral("\\page "));
    TrimClosingBrace(pageText);
    TrimClosingBrace(m_document);
    m_document += pageText;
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

#pragma once

// What the tests of the PDF conversion share: printed documents of numbered pages, and the
// processes that a conversion leaves running.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QThread>

namespace Tolvane5::PdfTests {

using namespace Qt::StringLiterals;

inline const QByteArray kHeader = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\r\n"
                                  "\\paperw12240\\paperh15840\r\n\\v\\'b7";

// A printed document as the program writes one: the header, then the pages behind page breaks
// in the outer group, each body beginning behind the body marker.
inline QByteArray Document(const QList<QByteArray> &bodies)
{
    QByteArray text = kHeader;
    for (qsizetype i = 0; i < bodies.size(); ++i)
        text += (i ? "\\page " : "") + bodies.at(i);
    return text + "}\r\n";
}

inline QByteArray NumberedDocument(int pages)
{
    QList<QByteArray> bodies;
    for (int page = 1; page <= pages; ++page)
        bodies.append("\\v0\r\n\\pard\\plain\\fs28 Sheet number " + QByteArray::number(page)
            + " of the papers\\par\r\n");
    return Document(bodies);
}

// The command lines of the processes whose command line holds `text`.
inline QStringList ProcessesWith(const QString &text)
{
    QStringList found;
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile cmdline(u"/proc/%1/cmdline"_s.arg(entry));
        if (!entry.front().isDigit() || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLocal8Bit(cmdline.readAll()).replace(u'\0', u' ');
        if (line.contains(text))
            found.append(entry + u": "_s + line);
    }
    return found;
}

// Waits a while for the processes to go: a killed group takes a moment to be reaped.
inline bool NoneLeft(const QString &text)
{
    QDeadlineTimer deadline(10'000);
    while (!ProcessesWith(text).isEmpty() && !deadline.hasExpired())
        QThread::msleep(50);
    return ProcessesWith(text).isEmpty();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString PageText(const QString &pdf, int page)
{
    QProcess text;
    text.start(u"pdftotext"_s,
        {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
    text.waitForFinished();
    return QString::fromLocal8Bit(text.readAllStandardOutput()).simplified();
}

} // namespace Tolvane5::PdfTests

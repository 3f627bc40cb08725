#pragma once

#include "packetpapers.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Tolvane5 {

struct PrintBox;
class TAnswer;

// A filing packet: one PDF file per paper in a folder, named for the case, and one complete
// file of every paper that is not confidential, with a bookmark per paper.

struct PacketOptions
{
    // PDF/A-2b files, for courts that ask for archival files (they are several times larger).
    bool pdfA = false;
    // "/s/ <attorney>" on the attorney's signature lines, for electronic filing.
    bool sign = false;
    // Set from another thread to stop; papers converted by then stay written.
    const std::atomic_bool *cancelled = nullptr;
    // How many files of all are written; called on the converting threads, one call at a time.
    std::function<void(int done, int total)> progress;
};

struct PacketRequest
{
    QList<const PrintBox *> papers; // the ticked boxes of the print selection
    QString folder; // where the files go; made when missing
    QString templateFolder;
    QString pageDataFolder;
    QString clientFileName; // printed on the worksheets, and named for a case without a number
    QDate today;
    PacketOptions options;
};

struct PacketFile
{
    QString path;
    QString title;
    qint64 bytes = 0;
    bool confidential = false;
    bool complete = false; // the file of every paper that is not confidential
};

struct PacketResult
{
    QList<PacketFile> files; // the files written, in the order of the court file, complete last
    QStringList errors; // what went wrong, one sentence each
    bool cancelled = false;
    bool succeeded() const { return errors.isEmpty() && !cancelled; }
};

// One paper on its way: its RTF document in the work folder and its PDF file in the packet.
struct PaperJob
{
    PacketPaper paper;
    QString rtfPath;
    QString pdfPath;
    QString error;
    bool written = false; // this run wrote its PDF file
};

// A packet whose papers are built as RTF documents in a work folder of its own, ready to be
// converted; it no longer needs the case. The work folder goes with it.
struct PreparedPacket
{
    QString folder;
    PacketCase packetCase;
    std::vector<PaperJob> jobs;
    std::unique_ptr<QTemporaryDir> work;
    QStringList errors; // when not empty, nothing is to be converted
};

// Builds the papers of the ticked boxes of a calculated case, on the thread that owns the case
// (the worksheet printouts write into it). Fast: the conversion is the slow part.
PreparedPacket PreparePacket(TAnswer &store, const PacketRequest &request);

// Converts the prepared papers two at a time and joins the complete file; safe on any thread.
// A file already in the folder is replaced only once its successor is complete. The complete
// file is written only when every paper in it was.
PacketResult WritePreparedPacket(PreparedPacket &packet, const PacketOptions &options);

// Both steps at once, on one thread.
PacketResult WriteFilingPacket(TAnswer &store, const PacketRequest &request);

// "1.2 MB", "830.4 kB": a file's size as the packet reports it.
QString FileSizeText(qint64 bytes);

} // namespace Tolvane5

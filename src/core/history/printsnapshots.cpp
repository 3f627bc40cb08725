/*
 * Keeps a snapshot of a case each time it is printed: a copy of the client file (.tl5) and, beside
 * it, a record (.printed) with a head line, the moment, the action, the case file, the output and
 * one line per paper. KeepPrintSnapshot saves the copy and then the record into the case's folder
 * under History, removes both if either save fails, and then trims that folder to the newest
 * kMostSnapshotsPerCase snapshots. ListPrintSnapshots reads every record, turns bad ones into
 * sentences in `damaged`, and sorts the rest newest first. The copy and the record share a stem,
 * so each path is derived from the other by swapping the suffix.
 */
#include "printsnapshots.h"

#include "clientfile/clientfile.h"
#include "documents/printplan.h"
#include "files/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace Tolvane5 {

namespace {

const QString kCopySuffix = QStringLiteral(".tl5");
const QString kRecordSuffix = QStringLiteral(".printed");
const QByteArray kRecordHead = QByteArrayLiteral("Tolvane5 print snapshot");

// The actions as the record names them: the words the lawyer reads, so a person who opens a
// record understands it too.
constexpr std::array<PrintAction, 3> kActions
    = {PrintAction::PreviewPrint, PrintAction::SaveAsPdf, PrintAction::ExportForFiling};

// A name that matches none of kActions gives nullopt, which readRecord reports as damage.
std::optional<PrintAction> actionNamed(const QString &name)
{
    for (const PrintAction action : kActions) {
        if (PrintActionName(action) == name)
            return action;
    }
    return std::nullopt;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString recordPathOf(const QString &copyPath)
{
    // Assumes `copyPath` ends in kCopySuffix, as every copy path derived here does: "a.tl5"
    // becomes "a.printed".
    return copyPath.chopped(kCopySuffix.size()) + kRecordSuffix;
}

// The record: its head, the moment, the action, the case's file, the output and a line per
// paper.
QByteArray recordText(const PrintSnapshot &snapshot)
{
    // Every line, the last included, ends in '\n', so splitting the record leaves an empty last
    // piece that readRecord requires.
    QByteArray text = kRecordHead + '\n';
    text += snapshot.printedAt.toString(Qt::ISODateWithMs).toUtf8() + '\n';
    text += PrintActionName(snapshot.action).toUtf8() + '\n';
    text += snapshot.caseFile.toUtf8() + '\n';
    text += snapshot.output.toUtf8() + '\n';
    for (const QString &paper : snapshot.papers)
        text += paper.toUtf8() + '\n';
    return text;
}

// The snapshot a record describes, or what is wrong with it.
std::optional<PrintSnapshot> readRecord(const QString &recordPath, QString *damage)
{
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *damage = QStringLiteral("it cannot be read: %1").arg(file.errorString());
        return std::nullopt;
    }
    // Written whole by the save helper: every line ended.
    QList<QByteArray> lines = file.readAll().split('\n');
    // Six pieces are the least: head, moment, action, case file, output, and the empty piece after
    // the final newline; a record with no papers has exactly six.
    if (lines.size() < 6 || lines.first() != kRecordHead || !lines.last().isEmpty()) {
        *damage = QStringLiteral("it is not a record of a print");
        return std::nullopt;
    }
    // Once the empty piece is dropped, everything after index 4 is a paper.
    lines.removeLast();
    PrintSnapshot snapshot;
    snapshot.copyPath = recordPath.chopped(kRecordSuffix.size()) + kCopySuffix;
    snapshot.printedAt = QDateTime::fromString(QString::fromUtf8(lines.at(1)), Qt::ISODateWithMs);
    const std::optional<PrintAction> action = actionNamed(QString::fromUtf8(lines.at(2)));
    if (!snapshot.printedAt.isValid() || !action) {
        *damage = QStringLiteral("its date or what was done cannot be read");
        return std::nullopt;
    }
    snapshot.action = *action;
    snapshot.caseFile = QString::fromUtf8(lines.at(3));
    snapshot.output = QString::fromUtf8(lines.at(4));
    for (qsizetype i = 5; i < lines.size(); ++i)
        snapshot.papers.append(QString::fromUtf8(lines.at(i)));
    // A record whose copy is gone counts as damaged, so it is never offered to be opened.
    if (!QFileInfo(snapshot.copyPath).isFile()) {
        *damage = QStringLiteral("the case it printed is missing");
        return std::nullopt;
    }
    return snapshot;
}

void removeSnapshot(const PrintSnapshot &snapshot)
{
    // The record goes first: a copy without its record is never listed.
    for (const QString &path : {snapshot.recordPath(), snapshot.copyPath}) {
        QFile::remove(path);
        // Neither path is saved again, so nothing else would clear the temporaries that killed
        // saves left beside it.
        RemoveLeftoversOfKilledSaves(path);
    }
}

} // namespace

QString PrintActionName(PrintAction action)
{
    switch (action) {
    case PrintAction::PreviewPrint:
        return QStringLiteral("Preview/Print");
    case PrintAction::SaveAsPdf:
        return QStringLiteral("Save as PDF");
    case PrintAction::ExportForFiling:
        return QStringLiteral("Export for Filing");
    }
    // Reached only for a value outside the enum; the empty name then matches no record.
    return {};
}

QString HistoryFolderPath(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/History");
}

QString CaseHistoryFolder(const QString &settingsFolder, const QString &caseFile)
{
    // The file name is a name the file system takes already.
    const QString name
        = caseFile.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(caseFile).fileName();
    return HistoryFolderPath(settingsFolder) + u'/' + name;
}

QString PrintSnapshot::recordPath() const
{
    return recordPathOf(copyPath);
}

QStringList PaperCaptions(const QList<const PrintBox *> &papers)
{
    QStringList captions;
    for (const PrintBox *paper : papers)
        captions.append(QString::fromUtf16(paper->caption));
    return captions;
}

QString KeepPrintSnapshot(const QString &settingsFolder, const QString &caseFile, TAnswer &store,
    PrintAction action, const QStringList &papers, const QString &output,
    const QDateTime &printedAt)
{
    const QString folder = CaseHistoryFolder(settingsFolder, caseFile);
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot make the folder %1.").arg(native(folder));
    // Named as the recovery copies are: whose case, when, and a random part.
    RecoverySlot slot = NewRecoverySlot(folder, caseFile, printedAt);
    // A new slot is asked for until its copy path is free, so an existing snapshot is never
    // overwritten.
    while (QFileInfo::exists(slot.copyPath()))
        slot = NewRecoverySlot(folder, caseFile, printedAt);

    const PrintSnapshot snapshot {slot.copyPath(), caseFile, printedAt, action, papers, output};
    // The copy is saved before its record, so a listed record always had its copy written first.
    QString failure = SaveFileContents(snapshot.copyPath, WriteClientFile(store));
    if (failure.isEmpty())
        failure = SaveFileContents(snapshot.recordPath(), recordText(snapshot));
    if (!failure.isEmpty()) {
        // Removes whichever of the two files was already written.
        removeSnapshot(snapshot);
        return failure;
    }
    // The list is newest first, so every snapshot from index kMostSnapshotsPerCase on is one of
    // the oldest; with a limit of 10 and 12 kept, indices 10 and 11 go. Damaged records are not
    // counted and stay.
    const PrintSnapshotList kept = ListPrintSnapshots(folder);
    for (std::size_t i = kMostSnapshotsPerCase; i < kept.snapshots.size(); ++i)
        removeSnapshot(kept.snapshots[i]);
    return {};
}

PrintSnapshotList ListPrintSnapshots(const QString &folder)
{
    PrintSnapshotList list;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({u'*' + kRecordSuffix}, QDir::Files)) {
        QString damage;
        if (std::optional<PrintSnapshot> snapshot = readRecord(dir.filePath(name), &damage))
            list.snapshots.push_back(std::move(*snapshot));
        else
            list.damaged.append(QStringLiteral("The print record %1 is damaged: %2.")
                                    .arg(native(dir.filePath(name)), damage));
    }
    std::sort(list.snapshots.begin(), list.snapshots.end(),
        [](const PrintSnapshot &a, const PrintSnapshot &b) {
            // Equal moments are ordered by copy path, so the order does not depend on the folder
            // listing.
            return a.printedAt != b.printedAt ? a.printedAt > b.printedAt : a.copyPath > b.copyPath;
        });
    return list;
}

RecoveryCopyRead ReadPrintSnapshot(const PrintSnapshot &snapshot, TAnswer &store)
{
    // Only the copy is read; what the record said is already in `snapshot`.
    return ReadRecoveryCopy(snapshot.copyPath, store);
}

} // namespace Tolvane5

#include "recoverycopies.h"

#include "clientfile/clientfile.h"
#include "files/fileidentity.h"
#include "files/savefile.h"
#include "messages/reporterror.h"
#include "momenttext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace Tolvane5 {

namespace {

const QString kCopySuffix = QStringLiteral(".tl5");
const QString kCaseSuffix = QStringLiteral(".case");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kDamagedFolder = QStringLiteral("Damaged");

// Enough of a case's file name to tell whose a slot is, in characters every file system takes.
constexpr int kLongestNamePart = 60;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString namePart(const QString &caseFile)
{
    QString part = QFileInfo(caseFile).completeBaseName().left(kLongestNamePart);
    for (QChar &c : part) {
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-' && c != u'_')
            c = u'_';
    }
    part = part.trimmed();
    return part.isEmpty() ? QStringLiteral("Untitled") : part;
}

// A lock that only a program that died leaves behind: the slot of a running program is never
// taken, however long it runs.
std::unique_ptr<QLockFile> slotLock(const RecoverySlot &slot)
{
    auto lock = std::make_unique<QLockFile>(slot.lockPath());
    lock->setStaleLockTime(0);
    return lock;
}

// The version of a case's file that a stretch of unsaved changes began from, in the file's own
// times: a computer whose clock differs from the file server's still compares them rightly.
QByteArray versionOf(const QString &caseFile)
{
    const FileIdentity file = FileIdentity::Of(caseFile);
    if (caseFile.isEmpty() || !file.exists)
        return QByteArrayLiteral("-");
    return QByteArray::number(file.size) + ' '
        + QByteArray::number(file.modified.toMSecsSinceEpoch());
}

// What a slot records: its case's file and the version of it the changes began from.
struct SlotRecord
{
    QString caseFile;
    QByteArray version;
};

QByteArray recordText(const QString &caseFile)
{
    return caseFile.toUtf8() + '\n' + versionOf(caseFile) + '\n';
}

// What a slot records: nothing when its record is missing or damaged.
std::optional<SlotRecord> readRecord(const RecoverySlot &slot)
{
    QFile file(slot.casePathFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Written whole by the save helper: two lines, ended.
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() != 3 || !lines.at(2).isEmpty() || lines.at(1).isEmpty())
        return std::nullopt;
    return SlotRecord {QString::fromUtf8(lines.at(0)), lines.at(1)};
}

// Whether the case's file was saved since the copy's changes began, as far as its own time
// and the copy's say: then the copy holds nothing the file does not.
bool savedSince(const SlotRecord &record, const QFileInfo &copy)
{
    if (record.caseFile.isEmpty())
        return false;
    const QFileInfo file(record.caseFile);
    return file.exists() && file.lastModified() >= copy.lastModified()
        && versionOf(record.caseFile) != record.version;
}

QStringList slotNames(const QString &folder)
{
    QSet<QString> names;
    const QDir dir(folder);
    for (const QString &suffix : {kCopySuffix, kCaseSuffix, kLockSuffix}) {
        for (const QString &file : dir.entryList({u'*' + suffix}, QDir::Files | QDir::Hidden))
            names.insert(file.chopped(suffix.size()));
    }
    return QStringList(names.begin(), names.end());
}

bool moveAside(const QString &from, const QString &to)
{
    return !QFileInfo::exists(from) || QFile::rename(from, to);
}

} // namespace

QString RecoveryFolderPath(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/Recovery");
}

QString RecoverySlot::copyPath() const
{
    return folder + u'/' + name + kCopySuffix;
}

QString RecoverySlot::casePathFile() const
{
    return folder + u'/' + name + kCaseSuffix;
}

QString RecoverySlot::lockPath() const
{
    return folder + u'/' + name + kLockSuffix;
}

RecoverySlot NewRecoverySlot(const QString &folder, const QString &caseFile, const QDateTime &now)
{
    const QString random = QUuid::createUuid().toString(QUuid::Id128).left(8);
    return {folder,
        QStringLiteral("%1-%2-%3")
            .arg(namePart(caseFile), now.toString(QStringLiteral("yyyyMMdd-HHmmss")), random)};
}

QString RecoveredCaseName(const QString &caseFile)
{
    return caseFile.isEmpty() ? QStringLiteral("an untitled case") : QFileInfo(caseFile).fileName();
}

QString RecoveryQuestion(const LeftRecoveryCopy &copy, const QDateTime &now)
{
    QString question = QStringLiteral("Recover the unsaved changes of %1 from %2?")
                           .arg(RecoveredCaseName(copy.caseFile), MomentText(copy.savedAt, now));
    if (!copy.caseFile.isEmpty())
        question += QStringLiteral("\n\nIts client file is %1.").arg(native(copy.caseFile));
    return question;
}

RecoveryCopyRead ReadRecoveryCopy(const QString &copyPath, TAnswer &store)
{
    QStringList said;
    ClientFileOpenResult result;
    {
        const ScopedErrorPresenter quiet([&said](const ErrorReport &report) {
            said.append(
                report.detail.isEmpty() ? report.message : report.message + u' ' + report.detail);
        });
        result = OpenClientFile(copyPath, store);
    }
    if (result.whole())
        return {true, {}};
    if (!result.ioError.isEmpty())
        said.prepend(result.ioError);
    if (said.isEmpty())
        said.append(QStringLiteral("it is not a client file of this program"));
    return {false, said.join(u' ')};
}

void RemoveRecoverySlot(const RecoverySlot &slot)
{
    // The copy goes first: a slot left with its record only is no copy to offer.
    for (const QString &path : {slot.copyPath(), slot.casePathFile()}) {
        QFile::remove(path);
        RemoveLeftoversOfKilledSaves(path);
    }
}

QString SetRecoveryCopyAside(const RecoverySlot &slot, QString *failure)
{
    const QString aside = slot.folder + u'/' + kDamagedFolder;
    // A name used before in the folder of damaged copies is not overwritten.
    QString name = slot.name;
    for (int n = 2; QFileInfo::exists(aside + u'/' + name + kCopySuffix); ++n)
        name = slot.name + u'-' + QString::number(n);
    const RecoverySlot target {aside, name};
    if (!QDir().mkpath(aside) || !moveAside(slot.copyPath(), target.copyPath())
        || !moveAside(slot.casePathFile(), target.casePathFile())) {
        if (failure)
            *failure = QStringLiteral("it could not be moved to %1").arg(native(aside));
        return {};
    }
    RemoveLeftoversOfKilledSaves(slot.copyPath());
    return target.copyPath();
}

RecoverySearch FindLeftRecoveryCopies(const QString &folder)
{
    RecoverySearch search;
    for (const QString &name : slotNames(folder)) {
        const RecoverySlot slot {folder, name};
        std::unique_ptr<QLockFile> claim = slotLock(slot);
        if (!claim->tryLock(0))
            continue; // kept by a running program, or not ours to take
        const QFileInfo copy(slot.copyPath());
        if (!copy.exists()) {
            RemoveRecoverySlot(slot);
            continue;
        }
        const std::optional<SlotRecord> record = readRecord(slot);
        if (!record) {
            const QString aside = SetRecoveryCopyAside(slot);
            search.damaged.append(
                QStringLiteral("The recovery copy %1 does not say which case it belongs to. %2")
                    .arg(native(slot.copyPath()),
                        aside.isEmpty() ? QStringLiteral("It was left where it is.")
                                        : QStringLiteral("It was kept as %1.").arg(native(aside))));
            continue;
        }
        if (savedSince(*record, copy)) {
            RemoveRecoverySlot(slot);
            continue;
        }
        search.offers.push_back({slot, record->caseFile, copy.lastModified(), std::move(claim)});
    }
    std::sort(search.offers.begin(), search.offers.end(),
        [](const LeftRecoveryCopy &a, const LeftRecoveryCopy &b) { return a.savedAt > b.savedAt; });
    return search;
}

RecoveryCopyKeeper::RecoveryCopyKeeper(const QString &folder)
    : m_folder(folder)
{ }

RecoveryCopyKeeper::~RecoveryCopyKeeper() = default;

QString RecoveryCopyKeeper::openSlot(const QString &caseFile)
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("Cannot make the folder %1.").arg(native(m_folder));
    for (int attempt = 0; attempt < 10; ++attempt) {
        const RecoverySlot slot = NewRecoverySlot(m_folder, caseFile, QDateTime::currentDateTime());
        std::unique_ptr<QLockFile> lock = slotLock(slot);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue; // a name taken by chance
            return QStringLiteral("Cannot write in the folder %1.").arg(native(m_folder));
        }
        const QString failure
            = SaveFileContents(slot.casePathFile(), recordText(caseFile), KeepBackup::No);
        if (!failure.isEmpty())
            return failure;
        m_slot = slot;
        m_lock = std::move(lock);
        return {};
    }
    return QStringLiteral("Cannot find a free name in the folder %1.").arg(native(m_folder));
}

QString RecoveryCopyKeeper::write(const QString &caseFile, const QByteArray &contents)
{
    if (!m_slot) {
        if (const QString failure = openSlot(caseFile); !failure.isEmpty())
            return failure;
    }
    return SaveFileContents(m_slot->copyPath(), contents, KeepBackup::No);
}

void RecoveryCopyKeeper::discard()
{
    if (!m_slot)
        return;
    RemoveRecoverySlot(*m_slot);
    m_lock.reset();
    m_slot.reset();
}

void RecoveryCopyKeeper::adopt(LeftRecoveryCopy &&copy)
{
    discard();
    m_slot = copy.slot;
    m_lock = std::move(copy.claim);
}

} // namespace Tolvane5

#include "logic/core/RecordFile.h"

#include "logic/core/LeftoverSaveFiles.h"
#include "logic/core/Messages.h"
#include "logic/core/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <initializer_list>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

bool ReadWholeFile(const QString &path, QByteArray *bytes, bool *exists, QString *error)
{
    bytes->clear();
    QFile file(path);
    if (!file.exists()) {
        if (exists)
            *exists = false;
        return true;
    }
    if (exists)
        *exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        bytes->clear();
        return false;
    }
    return true;
}

namespace {

// The faults a test puts in the way of the saves; the program never sets one. Saves read it from
// their own threads when several files are saved at once.
std::atomic<SaveFaults *> g_saveFaults = nullptr;

bool IsOneOf(int error, std::initializer_list<int> errors)
{
    return error != 0 && std::find(errors.begin(), errors.end(), error) != errors.end();
}

SaveFailureFacts FactsAfterFailure(const QString &path, qint64 bytesNeeded, int systemError)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    SaveFailureFacts facts;
    facts.folderExists = folder.isDir();
    facts.targetIsFolder = file.isDir();
    facts.fileExists = file.exists();
    facts.fileWritable = !facts.fileExists || file.isWritable();
    facts.folderWritable = facts.folderExists && folder.isWritable();
    facts.systemError = systemError;
    if (facts.folderExists) {
        const QStorageInfo disk(folder.absoluteFilePath());
        if (disk.isValid())
            facts.bytesFree = disk.bytesAvailable();
    }
    facts.bytesNeeded = bytesNeeded;
    return facts;
}

bool Fail(SaveProblem kind,
          const QString &path,
          const QString &systemText,
          QString *error,
          SaveProblem *problem)
{
    if (error)
        *error = SaveProblemText(
                kind, QDir::toNativeSeparators(QFileInfo(path).absolutePath()), systemText);
    if (problem)
        *problem = kind;
    return false;
}

// The new bytes must be on the disk before the rename makes them the file: QSaveFile's commit (Qt
// 6.4) renames without syncing the file, and after a power cut the new name could stand for a file
// whose bytes never arrived. A file that cannot be synced at all (EINVAL) is no fault of the disk.
bool SyncToDisk(int fd)
{
#ifdef Q_OS_UNIX
    if (fd < 0)
        return true;
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 || errno == EINVAL || errno == EROFS;
#else
    Q_UNUSED(fd);
    return true;
#endif
}

// The rename is only lasting once the folder itself is on disk; a power cut could otherwise bring
// back the old name. A folder that cannot be flushed (some file systems refuse) changes nothing
// about the save that already happened, so that is not reported.
void FlushFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd
            = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

class SaveMarker
{
public:
    explicit SaveMarker(const QString &path)
        : m_path(SaveMarkerPath(path))
    {
        // A marker that cannot be made only means a kill would leave a file nobody removes.
        QFile marker(m_path);
        m_made = marker.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    ~SaveMarker()
    {
        if (m_made)
            QFile::remove(m_path);
    }
    SaveMarker(const SaveMarker &) = delete;
    SaveMarker &operator=(const SaveMarker &) = delete;

private:
    QString m_path;
    bool m_made = false;
};

} // namespace

SaveProblem DiagnoseSaveFailure(const SaveFailureFacts &f)
{
    if (!f.folderExists)
        return SaveProblem::FolderGone;
    if (f.targetIsFolder)
        return SaveProblem::TargetIsFolder;
    if (IsOneOf(f.systemError, {ENOSPC, EDQUOT}))
        return SaveProblem::DiskFull;
    if (IsOneOf(f.systemError, {EROFS}))
        return SaveProblem::DiskReadOnly;
    if (f.fileExists && !f.fileWritable)
        return SaveProblem::FileNotWritable;
    if (!f.folderWritable || IsOneOf(f.systemError, {EACCES, EPERM}))
        return SaveProblem::FolderReadOnly;
    if (IsOneOf(f.systemError, {ENOENT}))
        return SaveProblem::FolderGone;
    if (f.bytesFree >= 0 && f.bytesFree < f.bytesNeeded)
        return SaveProblem::DiskFull;
    return SaveProblem::Other;
}

QString SaveProblemText(SaveProblem problem, const QString &folder, const QString &systemText)
{
    switch (problem) {
    case SaveProblem::None:
        return QString();
    case SaveProblem::DiskFull:
        return QStringLiteral("The disk is full.");
    case SaveProblem::DiskReadOnly:
        return QStringLiteral("The disk is read-only.");
    case SaveProblem::FolderReadOnly:
        return QStringLiteral("The folder %1 is read-only.").arg(folder);
    case SaveProblem::FileNotWritable:
        return QStringLiteral("The file is read-only.");
    case SaveProblem::FolderGone:
        return QStringLiteral("The folder %1 does not exist.").arg(folder);
    case SaveProblem::TargetIsFolder:
        return QStringLiteral("A folder of that name is in its place.");
    case SaveProblem::Other:
        break;
    }
    // Qt's text for a failure it has no reason for says nothing to the user either.
    if (systemText.isEmpty() || systemText == QLatin1String("Unknown error"))
        return QStringLiteral("The system gave no reason.");
    return QStringLiteral("The system says: %1.").arg(systemText);
}

ScopedSaveFaults::ScopedSaveFaults(SaveFaults &faults)
    : m_previous(g_saveFaults.exchange(&faults))
{}

ScopedSaveFaults::~ScopedSaveFaults()
{
    g_saveFaults.store(m_previous);
}

bool SaveFileAtomically(const QString &path,
                        const QByteArray &bytes,
                        QString *error,
                        SaveProblem *problem,
                        FolderFlush flush)
{
    SaveFaults *const faults = g_saveFaults.load();
    const auto injected = [&path, faults](SaveFaults::Step step) {
        return faults ? faults->FailAt(step, path) : SaveProblem::None;
    };
    // The reason is found from what is so after the failure: the error texts of QSaveFile are
    // often empty (a full disk at the commit gave "Unknown error") or speak of a temporary file.
    const auto failed = [&](QSaveFile *file, int systemError) {
        const QString systemText = file->errorString();
        file->cancelWriting();
        return Fail(DiagnoseSaveFailure(FactsAfterFailure(path, bytes.size(), systemError)),
                    path,
                    systemText,
                    error,
                    problem);
    };
    if (const SaveProblem p = injected(SaveFaults::Step::Open); p != SaveProblem::None)
        return Fail(p, path, QString(), error, problem);

    // The marker tells the next start that a temporary file of this name made since then is a
    // save's leftover and no file of the user's; it goes again however the save ends.
    const SaveMarker marker(path);
    QSaveFile file(path);
    // Some file systems refuse the rename trick; writing in place would risk a half-written file,
    // so a failure is reported rather than worked around.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(&file, errno);
    // Written in two halves, so that a failing disk can be put between them.
    const qsizetype half = bytes.size() / 2;
    errno = 0;
    if (file.write(bytes.constData(), half) != half)
        return failed(&file, errno);
    if (const SaveProblem p = injected(SaveFaults::Step::Write); p != SaveProblem::None) {
        file.cancelWriting();
        return Fail(p, path, QString(), error, problem);
    }
    errno = 0;
    if (file.write(bytes.constData() + half, bytes.size() - half) != bytes.size() - half
        || !file.flush() || !SyncToDisk(file.handle()))
        return failed(&file, errno);
    if (const SaveProblem p = injected(SaveFaults::Step::Commit); p != SaveProblem::None) {
        file.cancelWriting();
        return Fail(p, path, QString(), error, problem);
    }
    errno = 0;
    if (!file.commit())
        return failed(&file, errno);
    if (flush == FolderFlush::Now)
        FlushFolder(QFileInfo(path).absolutePath());
    if (problem)
        *problem = SaveProblem::None;
    return true;
}

void FlushSavedFolder(const QString &folder)
{
    FlushFolder(folder);
}

QString SaveFailedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Could not save the file %1\r%2\rYour changes are kept and will be saved "
                          "again at the next save.")
            .arg(path, reason.isEmpty() ? SaveProblemText(SaveProblem::Other, QString()) : reason);
}

namespace {

QString UnreadableFileMessage(const QString &path, const QString &reason)
{
    return SaveFailedMessage(
            path,
            QStringLiteral("The file cannot be read (%1), so it is left as it is.").arg(reason));
}

// What became of one file of several saved at once, told once all of them are done.
struct SaveOutcome
{
    bool saved = false;
    bool unreadable = false; // the old file could not be read, so it was left as it is
    QString reason;
};

// Runs on a thread of its own: it touches nothing but the file, its own outcome and what the save
// helper shares (the faults a test put in the way).
SaveOutcome SaveOneOfSeveral(const FileSave &file)
{
    SaveOutcome outcome;
    if (file.keepUnreadable) {
        QByteArray existing;
        if (!ReadWholeFile(file.path, &existing, nullptr, &outcome.reason)) {
            outcome.unreadable = true;
            return outcome;
        }
    }
    outcome.saved = SaveFileAtomically(
            file.path, file.bytes, &outcome.reason, nullptr, FolderFlush::ByCaller);
    return outcome;
}

} // namespace

bool SaveRecordFile(const QString &path, const QByteArray &bytes, Messages &messages)
{
    return SaveRecordFilesTogether({FileSave{path, bytes, false}}, messages).first();
}

bool SavePreparedFile(const QString &path,
                      const QByteArray &bytes,
                      bool existed,
                      Messages &messages)
{
    QString error;
    if (SaveFileAtomically(path, bytes, &error))
        return true;
    messages.Tell((existed ? QStringLiteral("Could not enlarge the file %1\r%2")
                           : QStringLiteral("Could not create the file %1\r%2"))
                          .arg(path, error),
                  MessageIcon::Stop);
    return false;
}

bool SaveOverReadableFile(const QString &path, const QByteArray &bytes, Messages &messages)
{
    return SaveRecordFilesTogether({FileSave{path, bytes, true}}, messages).first();
}

QList<bool> SaveRecordFilesTogether(const QList<FileSave> &files, Messages &messages)
{
    const qsizetype count = files.size();
    std::vector<SaveOutcome> outcomes(static_cast<std::size_t>(count));
    const auto saveAt = [&files, &outcomes](qsizetype i) {
        outcomes[std::size_t(i)] = SaveOneOfSeveral(files.at(i));
    };
    QStringList absolutePaths;
    for (const FileSave &file : files)
        absolutePaths.append(QFileInfo(file.path).absoluteFilePath());
    // Two saves of one file at once would race for its name and its save marker.
    const bool distinct
            = QSet<QString>(absolutePaths.cbegin(), absolutePaths.cend()).size() == count;
    if (count < 2 || !distinct) {
        for (qsizetype i = 0; i < count; ++i)
            saveAt(i);
    } else {
        // Most of a save's time is spent waiting on the disk (the fsync, the rename), and the
        // waits of different files overlap. The first file is saved on this thread.
        std::vector<std::future<void>> others;
        for (qsizetype i = 1; i < count; ++i) {
            try {
                others.push_back(std::async(std::launch::async, saveAt, i));
            } catch (const std::system_error &) {
                saveAt(i); // no thread to be had: this one saves it
            }
        }
        saveAt(0);
        for (std::future<void> &other : others)
            other.get();
    }

    // Each rename is lasting once its folder is on disk; one flush covers every rename in it.
    QStringList flushed;
    for (qsizetype i = 0; i < count; ++i) {
        const QString folder = QFileInfo(absolutePaths.at(i)).absolutePath();
        if (outcomes[std::size_t(i)].saved && !flushed.contains(folder)) {
            FlushFolder(folder);
            flushed.append(folder);
        }
    }

    QList<bool> saved;
    for (qsizetype i = 0; i < count; ++i) {
        const SaveOutcome &outcome = outcomes[std::size_t(i)];
        const QString &path = files.at(i).path;
        if (outcome.unreadable)
            messages.Tell(UnreadableFileMessage(path, outcome.reason), MessageIcon::Stop);
        else if (!outcome.saved)
            messages.Tell(SaveFailedMessage(path, outcome.reason), MessageIcon::Stop);
        saved.append(outcome.saved);
    }
    return saved;
}

QByteArray RecordAt(const QByteArray &file, int recordNumber, int recordLength)
{
    const qsizetype start = qsizetype(recordNumber - 1) * recordLength;
    QByteArray record(recordLength, ' ');
    if (recordNumber < 1 || start >= file.size())
        return record;
    const qsizetype available = qMin<qsizetype>(recordLength, file.size() - start);
    std::copy_n(file.constData() + start, available, record.data());
    return record;
}

void PutRecord(QByteArray &file, int recordNumber, int recordLength, const QByteArray &value)
{
    if (recordNumber < 1)
        return;
    const qsizetype start = qsizetype(recordNumber - 1) * recordLength;
    if (file.size() < start + recordLength)
        file.append(QByteArray(start + recordLength - file.size(), ' '));
    QByteArray record = value.left(recordLength);
    if (record.size() < recordLength)
        record.append(QByteArray(recordLength - record.size(), ' '));
    std::copy_n(record.constData(), recordLength, file.data() + start);
}

QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

#include "logic/core/RecordFile.h"

#include "logic/core/LeftoverSaveFiles.h"
#include "logic/core/Messages.h"
#include "logic/core/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <initializer_list>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The faults a test puts in the way of the saves; the program never sets one.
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

// The new bytes must be on the disk before the rename makes them the file: after a power cut the
// new name could otherwise stand for a file whose bytes never arrived. A file that cannot be synced
// at all (EINVAL) is no fault of the disk.
bool SyncToDisk(int fd)
{
    if (fd < 0)
        return true;
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 || errno == EINVAL || errno == EROFS;
}

// The rename is only lasting once the folder itself is on disk; a power cut could otherwise bring
// back the old name. A folder that cannot be flushed (some file systems refuse) changes nothing
// about the save that already happened, so that is not reported.
void FlushFolder(const QString &folder)
{
    const int fd
            = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

namespace {

// Asks the system to start writing the file's dirty pages now, without waiting for them. The
// fsyncs that follow then wait for writes already under way, and on a journalling file system the
// first file's journal commit carries the others, so theirs find little left to do.
void StartWriteBack(int fd)
{
#ifdef Q_OS_LINUX
    if (fd >= 0)
        (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
#endif
}

/// One atomic save in two steps, so that several files can be under way at once on one thread:
/// Begin writes the bytes into a temporary file beside the file and starts them towards the disk;
/// Complete waits until they are there and renames the temporary file over the old one. Until
/// Complete succeeds the old file stays as it was; destroying the save before then takes the
/// temporary file back.
///
/// It does what QSaveFile does, the same way (a file named like the file with a full stop and six
/// letters, the permissions of the file it replaces, a symbolic link followed to its file, a
/// read-only file or a folder in its place refused), but syncs once: QSaveFile's commit syncs the
/// file again without telling whether that worked, and on some disks each sync is a wait of its
/// own, a few per save.
class AtomicSave
{
public:
    AtomicSave(const QString &path, const QByteArray &bytes)
        : m_path(path)
        , m_bytes(bytes)
        , m_faults(g_saveFaults.load())
    {}
    ~AtomicSave() { End(); }
    AtomicSave(const AtomicSave &) = delete;
    AtomicSave &operator=(const AtomicSave &) = delete;

    bool Begin(QString *error, SaveProblem *problem)
    {
        const bool begun = BeginSteps(error, problem);
        if (!begun)
            End();
        return begun;
    }

    bool Complete(QString *error, SaveProblem *problem)
    {
        const bool saved = m_fd >= 0 && CompleteSteps(error, problem);
        End();
        return saved;
    }

private:
    bool BeginSteps(QString *error, SaveProblem *problem)
    {
        if (const SaveProblem p = Injected(SaveFaults::Step::Open); p != SaveProblem::None)
            return Fail(p, m_path, QString(), error, problem);
        m_target = QFile::encodeName(FileBehindLinks(m_path));
        struct stat old;
        const bool exists = ::stat(m_target.constData(), &old) == 0;
        if (exists && S_ISDIR(old.st_mode))
            return Failed(EISDIR, error, problem);
        if (exists && ::access(m_target.constData(), W_OK) != 0)
            return Failed(errno, error, problem);
        // The marker tells the next start that a temporary file of this name made since then is
        // a save's leftover and no file of the user's; it goes again however the save ends.
        m_marker = std::make_unique<SaveMarker>(m_path);
        // Nobody else may read the new bytes before they have the old file's permissions.
        if (!CreateTemporaryFile(exists ? 0600 : 0666))
            return Failed(errno, error, problem);
        if (exists)
            (void)::fchmod(m_fd, old.st_mode & 07777);
        // Written in two halves, so that a failing disk can be put between them.
        const qsizetype half = m_bytes.size() / 2;
        if (!WriteAll(m_bytes.constData(), half))
            return Failed(errno, error, problem);
        if (const SaveProblem p = Injected(SaveFaults::Step::Write); p != SaveProblem::None)
            return Fail(p, m_path, QString(), error, problem);
        if (!WriteAll(m_bytes.constData() + half, m_bytes.size() - half))
            return Failed(errno, error, problem);
        StartWriteBack(m_fd);
        return true;
    }

    bool CompleteSteps(QString *error, SaveProblem *problem)
    {
        errno = 0;
        if (!SyncToDisk(m_fd))
            return Failed(errno, error, problem);
        if (const SaveProblem p = Injected(SaveFaults::Step::Commit); p != SaveProblem::None)
            return Fail(p, m_path, QString(), error, problem);
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0 && errno != EINTR)
            return Failed(errno, error, problem);
        if (::rename(m_temporary.constData(), m_target.constData()) != 0)
            return Failed(errno, error, problem);
        m_temporary.clear();
        if (problem)
            *problem = SaveProblem::None;
        return true;
    }

    // The file a symbolic link leads to, through as many links as lead on (a cycle stops it and
    // the link itself is replaced), even when that file does not exist yet.
    static QString FileBehindLinks(const QString &path)
    {
        QFileInfo file(path);
        int links = 128;
        while (--links > 0 && file.isSymLink())
            file.setFile(file.symLinkTarget());
        return links > 0 ? file.filePath() : path;
    }

    bool CreateTemporaryFile(mode_t mode)
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = m_target + '.';
            for (int i = 0; i < 6; ++i)
                name += letters[QRandomGenerator::global()->bounded(52)];
            int fd;
            do {
                fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            } while (fd < 0 && errno == EINTR);
            if (fd >= 0) {
                m_fd = fd;
                m_temporary = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false; // errno is EEXIST
    }

    bool WriteAll(const char *data, qsizetype size)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd, data, std::size_t(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                if (written == 0)
                    errno = EIO;
                return false;
            }
            data += written;
            size -= written;
        }
        return true;
    }

    // The temporary file goes (unless renamed), then the marker that announced it.
    void End()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_temporary.isEmpty())
            ::unlink(std::exchange(m_temporary, {}).constData());
        m_marker.reset();
    }

    SaveProblem Injected(SaveFaults::Step step) const
    {
        return m_faults ? m_faults->FailAt(step, m_path) : SaveProblem::None;
    }

    // The reason is found from what is so after the failure: the system's own error often says
    // too little (a full disk at the rename) or speaks of the temporary file.
    bool Failed(int systemError, QString *error, SaveProblem *problem)
    {
        const QString systemText = systemError != 0 ? qt_error_string(systemError) : QString();
        return Fail(DiagnoseSaveFailure(FactsAfterFailure(m_path, m_bytes.size(), systemError)),
                    m_path,
                    systemText,
                    error,
                    problem);
    }

    QString m_path;
    QByteArray m_bytes;
    SaveFaults *m_faults;
    QByteArray m_target;    // the file the bytes replace, encoded for the system
    QByteArray m_temporary; // the temporary file while it is not renamed
    int m_fd = -1;
    std::unique_ptr<SaveMarker> m_marker;
};

} // namespace

bool SaveFileAtomically(const QString &path,
                        const QByteArray &bytes,
                        QString *error,
                        SaveProblem *problem)
{
    AtomicSave save(path, bytes);
    if (!save.Begin(error, problem) || !save.Complete(error, problem))
        return false;
    FlushFolder(QFileInfo(path).absolutePath());
    return true;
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

struct SavesUnderWay::File
{
    File(const FileSave &file)
        : path(QFileInfo(file.path).absoluteFilePath())
        , told(file.path)
        , save(file.path, file.bytes)
    {}
    QString path;
    QString told; // the path as the caller gave it, for the messages
    AtomicSave save;
    SaveOutcome outcome;
    bool begun = false;
};

SavesUnderWay::SavesUnderWay(const QList<FileSave> &files)
{
    const auto begin = [](File &f, bool keepUnreadable) {
        if (keepUnreadable) {
            QByteArray existing;
            if (!ReadWholeFile(f.told, &existing, nullptr, &f.outcome.reason)) {
                f.outcome.unreadable = true;
                return;
            }
        }
        f.begun = f.save.Begin(&f.outcome.reason, nullptr);
    };
    QSet<QString> paths;
    for (const FileSave &file : files) {
        m_files.push_back(std::make_unique<File>(file));
        File &f = *m_files.back();
        // Two saves of one file under way at once would share its save marker: the earlier one
        // is done first.
        if (paths.contains(f.path))
            for (const auto &earlier : m_files)
                if (earlier->path == f.path && earlier->begun)
                    Complete(*earlier);
        paths.insert(f.path);
        begin(f, file.keepUnreadable);
    }
}

SavesUnderWay::~SavesUnderWay() = default;

void SavesUnderWay::Complete(File &f)
{
    f.begun = false;
    f.outcome.saved = f.save.Complete(&f.outcome.reason, nullptr);
}

QList<bool> SavesUnderWay::Finish(Messages &messages)
{
    for (const auto &f : m_files)
        if (f->begun)
            Complete(*f);

    // Each rename is lasting once its folder is on disk; one flush covers every rename in it.
    QStringList flushed;
    for (const auto &f : m_files) {
        const QString folder = QFileInfo(f->path).absolutePath();
        if (f->outcome.saved && !flushed.contains(folder)) {
            FlushFolder(folder);
            flushed.append(folder);
        }
    }

    QList<bool> saved;
    for (const auto &f : std::exchange(m_files, {})) {
        if (f->outcome.unreadable)
            messages.Tell(UnreadableFileMessage(f->told, f->outcome.reason), MessageIcon::Stop);
        else if (!f->outcome.saved)
            messages.Tell(SaveFailedMessage(f->told, f->outcome.reason), MessageIcon::Stop);
        saved.append(f->outcome.saved);
    }
    return saved;
}

QList<bool> SaveRecordFilesTogether(const QList<FileSave> &files, Messages &messages)
{
    return SavesUnderWay(files).Finish(messages);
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

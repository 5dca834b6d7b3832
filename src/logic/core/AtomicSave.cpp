#include "logic/core/AtomicSave.h"

#include "logic/core/LeftoverSaveFiles.h"
#include "logic/core/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <atomic>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The faults a test puts in the way of the saves; the program never sets one.
std::atomic<SaveFaults *> g_saveFaults = nullptr;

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

ScopedSaveFaults::ScopedSaveFaults(SaveFaults &faults)
    : m_previous(g_saveFaults.exchange(&faults))
{}

ScopedSaveFaults::~ScopedSaveFaults()
{
    g_saveFaults.store(m_previous);
}

class AtomicSave::Steps
{
public:
    Steps(const QString &path, const QByteArray &bytes)
        : m_path(path)
        , m_bytes(bytes)
        , m_faults(g_saveFaults.load())
    {}
    ~Steps() { End(); }
    Steps(const Steps &) = delete;
    Steps &operator=(const Steps &) = delete;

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
        if (exists)
            m_oldPermissions = old.st_mode & 07777;
        // The marker tells the next start that a temporary file of this name made since then is
        // a save's leftover and no file of the user's; it goes again however the save ends.
        m_marker = std::make_unique<SaveMarker>(m_path);
        if (!CreateTemporaryFile())
            return Failed(errno, error, problem);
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
        if (m_temporary.isEmpty() && !GiveTemporaryFileAName())
            return Failed(errno, error, problem);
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

    // The temporary file is first made without a name where the system allows it: syncing a file
    // with a new name also syncs its folder on some file systems, and the folder is flushed once
    // after the renames anyway. It gets its name just before the rename.
    bool CreateTemporaryFile()
    {
#ifdef O_TMPFILE
        const QByteArray folder
                = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
        int fd;
        do {
            fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, CreationMode());
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            m_fd = fd;
            TakeOldPermissions();
            return true;
        }
        // The file system (or the system) makes no files without names.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
#endif
        return CreateNamedTemporaryFile();
    }

    bool CreateNamedTemporaryFile()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = TemporaryName();
            int fd;
            do {
                fd = ::open(
                        name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode());
            } while (fd < 0 && errno == EINTR);
            if (fd >= 0) {
                m_fd = fd;
                m_temporary = name;
                TakeOldPermissions();
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false; // errno is EEXIST
    }

    // Links the nameless temporary file in under a temporary name. Without /proc to link it
    // through, the bytes are written again into a file with a name.
    bool GiveTemporaryFileAName()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = TemporaryName();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW)
                == 0) {
                m_temporary = name;
                return true;
            }
            if (errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
                break;
            if (errno != EEXIST)
                return false;
        }
        if (errno == EEXIST)
            return false;
        const int nameless = std::exchange(m_fd, -1);
        ::close(nameless);
        if (!CreateNamedTemporaryFile())
            return false;
        errno = 0;
        return WriteAll(m_bytes.constData(), m_bytes.size()) && SyncToDisk(m_fd);
    }

    // Nobody else may read the new bytes before they have the old file's permissions; a new file
    // gets the permissions the process gives the files it creates.
    mode_t CreationMode() const
    {
        return m_oldPermissions ? 0600 : 0666;
    }
    void TakeOldPermissions()
    {
        if (m_oldPermissions)
            (void)::fchmod(m_fd, *m_oldPermissions);
    }

    QByteArray TemporaryName() const
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        QByteArray name = m_target + '.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(52)];
        return name;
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
    QByteArray m_temporary; // the temporary file's name while it has one and is not renamed
    int m_fd = -1;
    std::optional<mode_t> m_oldPermissions; // of the file replaced, when there is one
    std::unique_ptr<SaveMarker> m_marker;
};

AtomicSave::AtomicSave(const QString &path, const QByteArray &bytes)
    : m_steps(std::make_unique<Steps>(path, bytes))
{}

AtomicSave::~AtomicSave() = default;

bool AtomicSave::Begin(QString *error, SaveProblem *problem)
{
    return m_steps->Begin(error, problem);
}

bool AtomicSave::Complete(QString *error, SaveProblem *problem)
{
    return m_steps->Complete(error, problem);
}

// The rename is only lasting once the folder itself is on disk; a power cut could otherwise bring
// back the old name. A folder that cannot be flushed (some file systems refuse) changes nothing
// about the save that already happened, so that is not reported.
void FlushFolderToDisk(const QString &folder)
{
    const int fd
            = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

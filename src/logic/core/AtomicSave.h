#pragma once

#include "logic/core/RecordFile.h"

#include <QByteArray>
#include <QString>

#include <memory>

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
///
/// Faults a test puts in the way of saves (ScopedSaveFaults) are met at the steps they name.
class AtomicSave
{
public:
    AtomicSave(const QString &path, const QByteArray &bytes);
    ~AtomicSave();
    AtomicSave(const AtomicSave &) = delete;
    AtomicSave &operator=(const AtomicSave &) = delete;

    /// False when the temporary file could not be made or written; *error says why.
    bool Begin(QString *error, SaveProblem *problem);
    /// After a Begin that succeeded: false when the bytes could not be brought to the disk or
    /// the file could not be replaced. Once only.
    bool Complete(QString *error, SaveProblem *problem);

private:
    class Steps;
    std::unique_ptr<Steps> m_steps;
};

/// Makes the renames of saves into folder lasting (some file systems refuse; that changes
/// nothing about the saves already made).
void FlushFolderToDisk(const QString &folder);

#include "logic/core/LeftoverSaveFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString DataFilePattern
        = QStringLiteral("(?:LOTTOSYS|(?:GAME|PLAYS)(?:0[1-9]|1[0-9]|20)\\.CDB|SHUFFLE\\.CDB)");
const QString DamagedCopySuffix = QStringLiteral("\\.damaged-copy-[0-9]{4}-[0-9]{2}-[0-9]{2}"
                                                 "(?:-[1-9][0-9]{0,3})?");
const QString MarkerSuffix = QStringLiteral(".save-in-progress");

// File times on some disks (FAT on a memory stick) are kept to two seconds.
constexpr qint64 TimeSlackMs = 2000;

bool Matches(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}

bool IsRegularFile(const QFileInfo &info)
{
    return info.isFile() && !info.isSymLink();
}

} // namespace

bool IsDataFileName(const QString &fileName)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(DataFilePattern));
    return Matches(pattern, fileName);
}

bool IsDamagedCopyName(const QString &fileName)
{
    static const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(DataFilePattern + DamagedCopySuffix));
    return Matches(pattern, fileName);
}

bool IsLeftoverSaveName(const QString &fileName)
{
    // Six letters: the temporary names of the atomic save carry nothing else.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            DataFilePattern + QStringLiteral("(?:") + DamagedCopySuffix
            + QStringLiteral(")?\\.[A-Za-z]{6}")));
    return Matches(pattern, fileName);
}

QString SaveMarkerPath(const QString &path)
{
    return path + MarkerSuffix;
}

QStringList RemoveLeftoverSaveFiles(const QString &dataDirectory)
{
    QStringList removed;
    const QDir folder(dataDirectory);
    const QStringList markers = folder.entryList({QLatin1Char('*') + MarkerSuffix},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &marker : markers) {
        const QString base = marker.chopped(MarkerSuffix.size());
        const QFileInfo markerInfo(folder.filePath(marker));
        if ((!IsDataFileName(base) && !IsDamagedCopyName(base)) || !IsRegularFile(markerInfo))
            continue;
        const QDateTime since = markerInfo.lastModified().addMSecs(-TimeSlackMs);
        const QStringList candidates = folder.entryList({base + QStringLiteral(".??????")},
                                                        QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : candidates) {
            const QFileInfo info(folder.filePath(name));
            if (!IsLeftoverSaveName(name) || !IsRegularFile(info) || info.lastModified() < since)
                continue;
            if (QFile::remove(info.filePath()))
                removed.append(name);
        }
        if (QFile::remove(markerInfo.filePath()))
            removed.append(marker);
    }
    return removed;
}

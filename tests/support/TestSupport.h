#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

/// Helpers shared by the tests: small files written and read in a temporary data directory.
namespace TestSupport {

inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

/// A directory path with the trailing separator the program's DataDirectory always carries.
inline QString WithSeparator(const QString &dir)
{
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

/// The folder of fixture files under tests/data.
inline QString DataFile(const QString &name)
{
    return WithSeparator(QString::fromLocal8Bit(qgetenv("KESTROVE_TEST_DATA"))) + name;
}

} // namespace TestSupport

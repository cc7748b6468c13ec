/*
 * Keeps a good.dat in a temporary directory that is deleted with the object, so tests can rewrite,
 * remove and read back the file.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace quorvane::testing {

// A folder standing in for the application folder, with a good.dat of the given bytes.
struct ProblemFolder
{
    static constexpr const char *oneRecord = " 3 , 4 , 2 , 60 , 0 , 45 \r\n";

    explicit ProblemFolder(const QByteArray &bytes = oneRecord) { write(bytes); }

    QString path() const { return dir.path(); }
    QString goodDat() const { return dir.filePath(QStringLiteral("good.dat")); }
    void write(const QByteArray &bytes) const
    {
        QFile file(goodDat());
        // WriteOnly truncates, so the new bytes replace the old ones; a short write aborts the
        // run.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test's good.dat");
    }
    void remove() const { QFile::remove(goodDat()); }
    QByteArray contents() const
    {
        QFile file(goodDat());
        // A missing file and an empty one both come back as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

} // namespace quorvane::testing

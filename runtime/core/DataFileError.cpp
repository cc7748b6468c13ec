#include "runtime/core/DataFileError.h"

#include "runtime/core/ShownPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace quorvane {

namespace {

// The folder a message names for `file`: none for a bare name.
QString FolderOf(const QString &file)
{
    if (!file.contains(QLatin1Char('/')))
        return {};
    return QDir::toNativeSeparators(QFileInfo(file).absolutePath());
}

QString Joined(const QString &name, const QString &folder, const QString &cause)
{
    if (folder.isEmpty())
        return name + QStringLiteral(": ") + cause;
    return QCoreApplication::translate("DataFileError", "%1 in %2: %3")
        .arg(name, ShownPath(folder), cause);
}

} // namespace

DataFileError::DataFileError(const QString &file, const QString &cause)
    : DataFileError(datafile::FileName(file), FolderOf(file), cause)
{}

DataFileError::DataFileError(const QString &file, const QString &folder, const QString &cause)
    : std::runtime_error(Joined(file, folder, cause).toStdString()), file_(file), folder_(folder),
      cause_(cause)
{}

QString DataFileError::message() const
{
    return Joined(file_, folder_, cause_);
}

namespace datafile {

QString FileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

void RequireOrdinaryFile(const QString &path, qint64 largest)
{
    const QFileInfo info(path);
    const QString &name = path;
    if (!info.exists())
        throw DataFileError(name,
                            QCoreApplication::translate("DataFileError", "the file is missing."));
    if (info.isDir())
        throw DataFileError(
            name, QCoreApplication::translate("DataFileError", "this is a folder, not a file."));
    if (!info.isFile())
        throw DataFileError(
            name, QCoreApplication::translate("DataFileError", "this is not an ordinary file."));
    if (info.size() > largest)
        throw DataFileError(
            name, QCoreApplication::translate("DataFileError",
                                              "the file is too large (%1 bytes; at most %2).")
                      .arg(info.size())
                      .arg(largest));
}

bool IsOrdinaryFile(const QString &path, qint64 largest)
{
    try {
        RequireOrdinaryFile(path, largest);
        return true;
    } catch (const DataFileError &) {
        return false;
    }
}

Text Read(const QString &path, qint64 largest)
{
    return {path, Lines(ReadBytes(path, largest))};
}

QByteArray ReadBytes(const QString &path, qint64 largest)
{
    const QString &name = path;
    RequireOrdinaryFile(path, largest);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataFileError(
            name, QCoreApplication::translate("DataFileError", "the file cannot be read (%1).")
                      .arg(file.errorString()));
    // At most one byte past the limit: a file that grew since it was looked at is refused too.
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        throw DataFileError(
            name, QCoreApplication::translate("DataFileError", "the file cannot be read (%1).")
                      .arg(file.errorString()));
    if (bytes.size() > largest)
        throw DataFileError(name, QCoreApplication::translate(
                                      "DataFileError", "the file is too large (at most %1 bytes).")
                                      .arg(largest));
    return bytes;
}

QStringList Lines(const QByteArray &bytes)
{
    QString all = QString::fromUtf8(bytes);
    // Editors on some systems start a UTF-8 file with a byte order mark.
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return all.split(lineBreak);
}

namespace {

// A name no person gives a file: hidden, and marked as the program's own unfinished write.
const QString unfinishedMark = QStringLiteral(".quorvane-unfinished-");

} // namespace

bool IsUnfinishedWrite(const QString &fileName)
{
    static const QRegularExpression own(QStringLiteral("^\\..+") +
                                        QRegularExpression::escape(unfinishedMark) +
                                        QStringLiteral("[A-Za-z0-9]{6}$"));
    return own.match(fileName).hasMatch();
}

void ReplaceWhole(const QString &path, const QByteArray &bytes)
{
    // A link is followed: the file it leads to gets the new content, and the link stays.
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() && given.exists() ? given.canonicalFilePath() : path);
    QTemporaryFile file(QDir(target.absolutePath())
                            .filePath(QLatin1Char('.') + target.fileName() + unfinishedMark +
                                      QStringLiteral("XXXXXX")));
    const auto failed = [&path](const QString &reason) {
        return DataFileError(
            path, QCoreApplication::translate("DataFileError", "the file cannot be written (%1).")
                      .arg(reason));
    };
    if (!file.open())
        throw failed(file.errorString());
    // A buffered write that fails only shows when flushed; synced, the new content is on the
    // disk before it takes the old file's place.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw failed(file.errorString());
    if (::fsync(file.handle()) != 0)
        throw failed(QString::fromLocal8Bit(std::strerror(errno)));
    // The file keeps who may read it; a new one is readable by all, as the shipped files are.
    file.setPermissions(target.exists() ? target.permissions()
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.filePath()).constData()) != 0)
        throw failed(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
}

std::optional<double> StrictNumber(const QString &item)
{
    // QLocale::c() also accepts "inf", "nan" and group separators; none belongs in a data file.
    static const QRegularExpression plain(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!plain.match(item).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(item, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString Excerpt(const QString &item)
{
    constexpr qsizetype longest = 20;
    QString shown = item.left(longest);
    for (QChar &c : shown) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    if (item.size() > longest)
        shown += QStringLiteral("...");
    return shown;
}

} // namespace datafile

} // namespace quorvane

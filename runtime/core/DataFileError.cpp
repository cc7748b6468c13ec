#include "runtime/core/DataFileError.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

namespace quorvane {

DataFileError::DataFileError(const QString &file, const QString &cause)
    : std::runtime_error((file + QStringLiteral(": ") + cause).toStdString()), file_(file),
      cause_(cause)
{}

QString DataFileError::message() const
{
    return file_ + QStringLiteral(": ") + cause_;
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
    const QString name = FileName(path);
    if (!info.exists())
        throw DataFileError(name, QStringLiteral("the file is missing."));
    if (info.isDir())
        throw DataFileError(name, QStringLiteral("this is a folder, not a file."));
    if (!info.isFile())
        throw DataFileError(name, QStringLiteral("this is not an ordinary file."));
    if (info.size() > largest)
        throw DataFileError(name, QStringLiteral("the file is too large (%1 bytes; at most %2).")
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
    return {FileName(path), Lines(ReadBytes(path, largest))};
}

QByteArray ReadBytes(const QString &path, qint64 largest)
{
    const QString name = FileName(path);
    RequireOrdinaryFile(path, largest);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataFileError(
            name, QStringLiteral("the file cannot be read (%1).").arg(file.errorString()));
    // At most one byte past the limit: a file that grew since it was looked at is refused too.
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        throw DataFileError(
            name, QStringLiteral("the file cannot be read (%1).").arg(file.errorString()));
    if (bytes.size() > largest)
        throw DataFileError(
            name, QStringLiteral("the file is too large (at most %1 bytes).").arg(largest));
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

void ReplaceWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    const auto failed = [&file, &path] {
        return DataFileError(
            FileName(path),
            QStringLiteral("the file cannot be written (%1).").arg(file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw failed();
    // A buffered write that fails only shows when flushed, and commit() would still put the
    // short file in place of the old one; so flush first, and leave the old file on failure.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const DataFileError error = failed();
        file.cancelWriting();
        throw error;
    }
    if (!file.commit())
        throw failed();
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

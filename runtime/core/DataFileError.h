#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace quorvane {

// A data file the program reads or writes could not be used. Carries the file's name, the
// folder it was looked for in and the cause in words a teacher can act on; message() joins them
// for a message box.
class DataFileError : public std::runtime_error
{
public:
    // `file` is the file's path, or its bare name when the cause already names the folder.
    DataFileError(const QString &file, const QString &cause);

    const QString &file() const { return file_; }
    // Empty when the error was given a bare name.
    const QString &folder() const { return folder_; }
    const QString &cause() const { return cause_; }
    // "<file name> in <folder>: <cause>", or "<file name>: <cause>" without a folder.
    QString message() const;

private:
    DataFileError(const QString &file, const QString &folder, const QString &cause);

    QString file_;
    QString folder_;
    QString cause_;
};

// What the readers of the data files share.
namespace datafile {

struct Text
{
    QString path;      // as it was given, for DataFileError
    QStringList lines; // split at CR LF, LF or CR; the text after the last break is the last line
};

// The file's name as a message gives it, without its folder.
QString FileName(const QString &path);

// The most each kind of file may hold: far above any real file, low enough that a wrong file
// (a disk image, a device) is refused at once instead of filling the memory.
namespace largest {
constexpr qint64 acceptance = 64 * 1024;
constexpr qint64 terms = 1024 * 1024;
constexpr qint64 angleTable = 256 * 1024;
constexpr qint64 problemSets = 4 * 1024 * 1024;
constexpr qint64 script = 256 * 1024;
constexpr qint64 clip = 64 * 1024 * 1024;
} // namespace largest

// Throws DataFileError unless `path` is an ordinary file of at most `largest` bytes. Checked
// before a file is opened: a named pipe would block the program in the opening itself, and a
// device never ends.
void RequireOrdinaryFile(const QString &path, qint64 largest);
bool IsOrdinaryFile(const QString &path, qint64 largest);

// The whole file as lines. Throws DataFileError when the file is missing, is not an ordinary
// file, is larger than `largest` or cannot be read.
Text Read(const QString &path, qint64 largest);
// The whole file as it is, with the same checks.
QByteArray ReadBytes(const QString &path, qint64 largest);
// A file's bytes as its readers see them: UTF-8 without a byte order mark, split at CR LF, LF
// or CR.
QStringList Lines(const QByteArray &bytes);

// Puts `bytes` in place of the file's content, all or nothing: they go to a temporary file
// beside it, flushed and synced, that then takes its place. On failure the old file is exactly
// as it was and DataFileError says why. The temporary file's name is one only the program
// gives (see IsUnfinishedWrite), so what a kill mid-write leaves can be told from a person's
// own files.
void ReplaceWhole(const QString &path, const QByteArray &bytes);
// Whether `fileName` is the name of a temporary file of ReplaceWhole.
bool IsUnfinishedWrite(const QString &fileName);

// A whole item as a number: optional sign, digits with one point, optional exponent, nothing
// else. Not the lenient reading of typed answers: a mistyped data file must be noticed.
std::optional<double> StrictNumber(const QString &item);

// An item shortened and made printable for quoting in a message.
QString Excerpt(const QString &item);

} // namespace datafile

} // namespace quorvane

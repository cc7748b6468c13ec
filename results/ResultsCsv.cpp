#include "results/ResultsCsv.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace quorvane {

namespace {

bool plainNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    return number.match(text).hasMatch();
}

// What a spreadsheet would take for the start of a formula.
bool formulaStart(const QString &text)
{
    static constexpr QStringView starts = u"=+-@\t\r";
    return !text.isEmpty() && starts.contains(text.front()) && !plainNumber(text);
}

} // namespace

QString CsvField(const QString &text)
{
    const QString field = formulaStart(text) ? QLatin1Char('\'') + text : text;
    static constexpr QStringView quotedOnes = u",\"\r\n";
    if (std::none_of(quotedOnes.begin(), quotedOnes.end(),
                     [&](QChar c) { return field.contains(c); }))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

QByteArray csvLine(const QStringList &fields)
{
    QStringList written;
    for (const QString &field : fields)
        written.append(CsvField(field));
    return (written.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

// Writes all of `bytes`. A write the system cuts short (the disk filling up) is tried again for
// the rest, and that one fails with the reason, which the device then keeps.
bool writeAll(QIODevice &out, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Lines are gathered into pieces of about this size before they are written.
constexpr qsizetype writePiece = 256 * 1024;

} // namespace

bool WriteResultsCsv(ResultsStore &store, QIODevice &out,
                     const std::function<QString(const QString &)> &testName,
                     const CsvProgress &progress)
{
    static const auto fields = ExportOrder();
    QStringList headings{QStringLiteral("time")};
    for (const RecordField &field : fields)
        headings.append(QString::fromLatin1(field.heading));
    QByteArray piece = "\xEF\xBB\xBF" + csvLine(headings);
    bool written = true;
    bool going = true;
    qint64 records = 0;
    const bool read = store.forEachWhile([&](const CheckRecord &record) {
        QStringList row{record.time.toString(Qt::ISODateWithMs)};
        for (const RecordField &field : fields) {
            const QString &text = record.*field.text;
            row.append(field.text == &CheckRecord::test ? testName(text) : text);
        }
        piece += csvLine(row);
        if (piece.size() >= writePiece) {
            written = writeAll(out, piece);
            piece.clear();
        }
        going = !progress || progress(++records);
        return written && going;
    });
    return written && read && going && writeAll(out, piece);
}

CsvExportResult ExportResultsCsv(ResultsStore &store, const QString &path,
                                 const std::function<QString(const QString &)> &testName,
                                 const CsvProgress &progress)
{
    QSaveFile file(path);
    // Unbuffered: the lines come in large pieces already, and a failed write then says why.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {file.errorString()};
    bool stopped = false;
    const bool written = WriteResultsCsv(store, file, testName, [&](qint64 records) {
        stopped = progress && !progress(records);
        return !stopped;
    });
    if (!written) {
        // Read before cancelling: cancelling puts its own words in place of the write error.
        const QString failure =
            stopped ? QString()
            : file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("ResultsCsv", "The results could not be read.");
        file.cancelWriting();
        return {failure, stopped};
    }
    if (!file.commit())
        return {file.errorString()};
    return {};
}

} // namespace quorvane

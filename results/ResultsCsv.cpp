#include "results/ResultsCsv.h"

#include <QIODevice>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace quorvane {

QString CsvField(const QString &text)
{
    static constexpr QStringView special = u",\"\r\n";
    if (std::none_of(special.begin(), special.end(), [&](QChar c) { return text.contains(c); }))
        return text;
    QString quoted = text;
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

} // namespace

bool WriteResultsCsv(ResultsStore &store, QIODevice &out,
                     const std::function<QString(const QString &)> &testName)
{
    bool written =
        out.write("\xEF\xBB\xBF") == 3 &&
        out.write(
            csvLine({QStringLiteral("time"), QStringLiteral("login"), QStringLiteral("self test"),
                     QStringLiteral("magnitudes given"), QStringLiteral("directions given"),
                     QStringLiteral("magnitude typed"), QStringLiteral("direction typed"),
                     QStringLiteral("magnitude answer"), QStringLiteral("direction answer"),
                     QStringLiteral("magnitude error %"), QStringLiteral("direction error %"),
                     QStringLiteral("likely mistake")})) > 0;
    const bool read = store.forEach([&](const CheckRecord &record) {
        if (!written)
            return;
        const QByteArray line =
            csvLine({record.time.toString(Qt::ISODateWithMs), record.login, testName(record.test),
                     record.givenMagnitudes, record.givenDirections, record.typedMagnitude,
                     record.typedDirection, record.answerMagnitude, record.answerDirection,
                     record.magnitudeError, record.directionError, record.mistake});
        written = out.write(line) == line.size();
    });
    return written && read;
}

QString ExportResultsCsv(ResultsStore &store, const QString &path,
                         const std::function<QString(const QString &)> &testName)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!WriteResultsCsv(store, file, testName)) {
        file.cancelWriting();
        return file.error() != QFileDevice::NoError
                   ? file.errorString()
                   : QStringLiteral("The results could not be read.");
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace quorvane

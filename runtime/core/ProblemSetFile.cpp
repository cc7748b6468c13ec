#include "runtime/core/ProblemSetFile.h"

#include "runtime/core/DataFileError.h"
#include "runtime/core/NumberRules.h"

#include <QFile>
#include <array>
#include <cmath>
#include <vector>

namespace quorvane {

namespace {

constexpr int fieldsPerRecord = std::tuple_size_v<ProblemSet>;
// Far beyond any real problem (the value scale ends at 20), near enough that a slip of the
// keyboard (1e12 for 12) cannot send a drawn line beyond what the screen's pixels can count.
constexpr double largestValue = 1000;

// Every record of the file, the whole file checked: a fault on any line is reported whatever
// record is wanted, so a teacher hears of it the first time the file is used.
std::vector<ProblemSet> ReadRecords(const QString &path)
{
    const datafile::Text text = datafile::Read(path, datafile::largest::problemSets);
    std::vector<ProblemSet> records;
    int lineNumber = 0;
    for (const QString &line : text.lines) {
        ++lineNumber;
        // Blank lines carry nothing; a final line break leaves one behind.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() != fieldsPerRecord)
            throw DataFileError(
                text.fileName,
                QStringLiteral("line %1 has %2 %3; a problem needs %4.")
                    .arg(lineNumber)
                    .arg(fields.size())
                    .arg(fields.size() == 1 ? QStringLiteral("number") : QStringLiteral("numbers"))
                    .arg(fieldsPerRecord));
        ProblemSet record{};
        for (int field = 0; field < fieldsPerRecord; ++field) {
            const QString item = fields[field].trimmed();
            const auto value = datafile::StrictNumber(item);
            if (!value)
                throw DataFileError(text.fileName,
                                    QStringLiteral("line %1, value %2 (\"%3\") is not a number.")
                                        .arg(lineNumber)
                                        .arg(field + 1)
                                        .arg(datafile::Excerpt(item)));
            if (std::abs(*value) > largestValue)
                throw DataFileError(
                    text.fileName,
                    QStringLiteral("line %1, value %2 (%3) is out of range (-%4 to %4).")
                        .arg(lineNumber)
                        .arg(field + 1)
                        .arg(datafile::Excerpt(item))
                        .arg(largestValue));
            record[static_cast<std::size_t>(field)] = *value;
        }
        records.push_back(record);
    }
    if (records.empty())
        throw DataFileError(text.fileName, QStringLiteral("the file holds no problems."));
    return records;
}

// What must be written before a new record so it starts on a line of its own.
QByteArray LineEndNeeded(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    datafile::RequireOrdinaryFile(path, datafile::largest::problemSets);
    if (file.size() == 0)
        return {};
    if (!file.open(QIODevice::ReadOnly) || !file.seek(file.size() - 1))
        throw DataFileError(
            datafile::FileName(path),
            QStringLiteral("the file cannot be read (%1).").arg(file.errorString()));
    const QByteArray last = file.read(1);
    if (last == "\n")
        return {};
    // A lone CR is completed to CR LF rather than doubled.
    if (last == "\r")
        return QByteArrayLiteral("\n");
    return QByteArrayLiteral("\r\n");
}

} // namespace

int CountProblemSets(const QString &path)
{
    return static_cast<int>(ReadRecords(path).size());
}

std::vector<ProblemSet> ReadProblemSets(const QString &path)
{
    return ReadRecords(path);
}

void UseProblemSet(const ProblemSet &set, LessonState &state)
{
    state.setMagA = set[0];
    state.setMagB = set[1];
    state.setMagC = set[2];
    state.setAngleB = set[3];
    state.setAngleA = set[4];
    state.setTurnC = set[5];
}

void ReadProblemSet(const QString &path, int index, LessonState &state)
{
    const std::vector<ProblemSet> records = ReadRecords(path);
    if (index < 1 || index > static_cast<int>(records.size()))
        throw DataFileError(datafile::FileName(path),
                            QStringLiteral("there is no problem %1; the file holds %2.")
                                .arg(index)
                                .arg(records.size()));
    UseProblemSet(records[static_cast<std::size_t>(index - 1)], state);
}

void AppendProblemSet(const QString &path, const LessonState &state)
{
    const QByteArray bytes = LineEndNeeded(path) + ProblemSetRecord(state).toLatin1();
    QFile file(path);
    // Append only: whatever goes wrong, the records already there stay as they were.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw DataFileError(
            datafile::FileName(path),
            QStringLiteral("the file cannot be written (%1).").arg(file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw DataFileError(
            datafile::FileName(path),
            QStringLiteral("the file cannot be written (%1).").arg(file.errorString()));
}

QString ProblemSetRecord(const LessonState &state)
{
    const std::array<double, fieldsPerRecord> values{state.setMagA,   state.setMagB,
                                                     state.setMagC,   state.setAngleB,
                                                     state.setAngleA, state.setTurnC};
    QStringList fields;
    for (const double value : values)
        fields << NumberText(value) + QLatin1Char(' ');
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace quorvane

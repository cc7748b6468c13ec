#include "runtime/core/ProblemSetFile.h"

#include "runtime/core/DataFileError.h"
#include "runtime/core/NumberRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorvane {

namespace {

constexpr int fieldsPerRecord = std::tuple_size_v<ProblemSet>;
// Far beyond any real problem (the value scale ends at 20), near enough that a slip of the
// keyboard (1e12 for 12) cannot send a drawn line beyond what the screen's pixels can count.
constexpr double largestValue = 1000;

// One line of the file as a record, by the rules every reader and the writer share.
ProblemSet ParseRecord(const QString &path, const QString &line, int lineNumber)
{
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != fieldsPerRecord)
        throw DataFileError(
            path,
            QCoreApplication::translate("DataFileError", "line %1 has %2 %3; a problem needs %4.")
                .arg(lineNumber)
                .arg(fields.size())
                .arg(fields.size() == 1 ? QCoreApplication::translate("DataFileError", "number")
                                        : QCoreApplication::translate("DataFileError", "numbers"))
                .arg(fieldsPerRecord));
    ProblemSet record{};
    for (int field = 0; field < fieldsPerRecord; ++field) {
        const QString item = fields[field].trimmed();
        const auto value = datafile::StrictNumber(item);
        if (!value)
            throw DataFileError(
                path, QCoreApplication::translate("DataFileError",
                                                  "line %1, value %2 (\"%3\") is not a number.")
                          .arg(lineNumber)
                          .arg(field + 1)
                          .arg(datafile::Excerpt(item)));
        if (std::abs(*value) > largestValue)
            throw DataFileError(
                path, QCoreApplication::translate(
                          "DataFileError", "line %1, value %2 (%3) is out of range (-%4 to %4).")
                          .arg(lineNumber)
                          .arg(field + 1)
                          .arg(datafile::Excerpt(item))
                          .arg(largestValue));
        record[static_cast<std::size_t>(field)] = *value;
    }
    return record;
}

enum class WhenEmpty
{
    Refuse,
    Accept,
};

// Every record of the file, the whole file checked: a fault on any line is reported whatever
// record is wanted, so a teacher hears of it the first time the file is used.
std::vector<ProblemSet> ReadRecords(const QString &path, WhenEmpty whenEmpty = WhenEmpty::Refuse)
{
    const datafile::Text text = datafile::Read(path, datafile::largest::problemSets);
    std::vector<ProblemSet> records;
    int lineNumber = 0;
    for (const QString &line : text.lines) {
        ++lineNumber;
        // Blank lines carry nothing; a final line break leaves one behind.
        if (!line.trimmed().isEmpty())
            records.push_back(ParseRecord(text.path, line, lineNumber));
    }
    if (records.empty() && whenEmpty == WhenEmpty::Refuse)
        throw DataFileError(
            text.path, QCoreApplication::translate("DataFileError", "the file holds no problems."));
    return records;
}

// What must be written after `old` so a new record starts on a line of its own.
QByteArray LineEndNeeded(const QByteArray &old)
{
    if (old.isEmpty() || old.endsWith('\n'))
        return {};
    // A lone CR is completed to CR LF rather than doubled.
    if (old.endsWith('\r'))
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

std::vector<ProblemSet> ReadProblemSets(const ProblemFiles &files)
{
    if (files.own == files.shipped)
        return ReadRecords(files.shipped);
    std::vector<ProblemSet> sets = ReadRecords(files.shipped, WhenEmpty::Accept);
    if (!files.earlierCopy.isEmpty() && QFileInfo::exists(files.earlierCopy)) {
        const auto shipped = std::ssize(sets);
        const auto isShipped = [&](const ProblemSet &set) {
            return std::find(sets.begin(), sets.begin() + shipped, set) != sets.begin() + shipped;
        };
        for (const ProblemSet &set : ReadRecords(files.earlierCopy, WhenEmpty::Accept)) {
            if (!isShipped(set))
                sets.push_back(set);
        }
    }
    if (QFileInfo::exists(files.own)) {
        const std::vector<ProblemSet> own = ReadRecords(files.own, WhenEmpty::Accept);
        sets.insert(sets.end(), own.begin(), own.end());
    }
    if (sets.empty())
        throw DataFileError(files.shipped, QCoreApplication::translate(
                                               "DataFileError", "the file holds no problems."));
    return sets;
}

int CountProblemSets(const ProblemFiles &files)
{
    return static_cast<int>(ReadProblemSets(files).size());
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
        throw DataFileError(path, QCoreApplication::translate(
                                      "DataFileError", "there is no problem %1; the file holds %2.")
                                      .arg(index)
                                      .arg(records.size()));
    UseProblemSet(records[static_cast<std::size_t>(index - 1)], state);
}

void AppendProblemSet(const QString &path, const LessonState &state)
{
    const QString &name = path;
    const QByteArray old = QFileInfo::exists(path)
                               ? datafile::ReadBytes(path, datafile::largest::problemSets)
                               : QByteArray();
    const QByteArray start = old + LineEndNeeded(old);
    const QString record = ProblemSetRecord(state);
    // A record the readers would refuse would keep both multiple-vector windows closed.
    try {
        ParseRecord(name, record.trimmed(), int(datafile::Lines(start).size()));
    } catch (const DataFileError &fault) {
        throw DataFileError(
            name, QCoreApplication::translate("DataFileError", "the problem was not recorded; %1")
                      .arg(fault.cause()));
    }
    const QByteArray bytes = start + record.toLatin1();
    if (bytes.size() > datafile::largest::problemSets)
        throw DataFileError(
            name, QCoreApplication::translate("DataFileError",
                                              "the problem was not recorded; the file would be "
                                              "too large (at most %1 bytes).")
                      .arg(datafile::largest::problemSets));
    // Appended by writing the old records and the new one in place of the file: a full disk or
    // a crash leaves either the whole new record or the file exactly as it was.
    datafile::ReplaceWhole(path, bytes);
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

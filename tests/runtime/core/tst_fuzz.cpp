#include "runtime/core/AngleTable.h"
#include "runtime/core/DataFileError.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/ProblemSetFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace quorvane;

namespace {

// Half of the bytes come from what numbers and data files are made of, so the readers get deep
// into their rules; the rest is anything at all.
QByteArray randomBytes(QRandomGenerator &random, int longest)
{
    static const QByteArray pieces("0123456789+-.,eEdD&HhOo \t\r\n");
    QByteArray bytes(static_cast<qsizetype>(random.bounded(longest + 1)), '\0');
    for (char &byte : bytes) {
        byte = random.bounded(2) ? pieces[random.bounded(static_cast<int>(pieces.size()))]
                                 : static_cast<char>(random.bounded(256));
    }
    return bytes;
}

// Well-formed records with a few bytes changed, inserted or dropped: files that are nearly right,
// where faults in the readers hide.
QByteArray mutatedRecords(QRandomGenerator &random)
{
    QByteArray bytes;
    const int records = static_cast<int>(random.bounded(1, 5));
    for (int r = 0; r < records; ++r) {
        LessonState state;
        state.setMagA = random.bounded(7);
        state.setMagB = random.bounded(20.0) - 10;
        state.setMagC = random.bounded(7);
        state.setAngleB = random.bounded(360);
        state.setTurnC = random.bounded(-180, 180);
        bytes += ProblemSetRecord(state).toLatin1();
    }
    const int changes = static_cast<int>(random.bounded(4));
    for (int c = 0; c < changes && !bytes.isEmpty(); ++c) {
        const auto at = static_cast<qsizetype>(random.bounded(static_cast<int>(bytes.size())));
        switch (random.bounded(3)) {
        case 0:
            bytes[at] = static_cast<char>(random.bounded(256));
            break;
        case 1:
            bytes.insert(at, static_cast<char>(random.bounded(256)));
            break;
        default:
            bytes.remove(at, 1);
            break;
        }
    }
    return bytes;
}

} // namespace

class FuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void typedTextAlwaysGivesANumber();
    void dataFileReadersFailOnlyWithDataFileError();
};

void FuzzTest::typedTextAlwaysGivesANumber()
{
    QRandomGenerator random(4711);
    for (int i = 0; i < 20000; ++i) {
        const QByteArray bytes = randomBytes(random, 40);
        const QString text = i % 2 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        const double value = TextValue(text);
        QVERIFY2(std::isfinite(value), bytes.toHex().constData());
        // And whatever was read can be shown.
        QVERIFY2(!NumberText(value).contains(QLatin1Char('e')), bytes.toHex().constData());
    }
}

void FuzzTest::dataFileReadersFailOnlyWithDataFileError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fuzz.dat"));
    QRandomGenerator random(1913);
    int tables = 0;
    int problemFiles = 0;
    for (int i = 0; i < 4000; ++i) {
        const QByteArray bytes = i % 2 ? randomBytes(random, 120) : mutatedRecords(random);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        try {
            const AngleTable table = LoadAngleTable(path);
            QVERIFY(table.angleCount >= 0 && table.angleCount <= AngleTable::capacity);
            for (int k = 1; k <= table.angleCount; ++k)
                QVERIFY(std::isfinite(table(k)));
            ++tables;
        } catch (const DataFileError &error) {
            QVERIFY(error.message().startsWith(QStringLiteral("fuzz.dat in %1: ").arg(dir.path())));
        }
        try {
            const int count = CountProblemSets(path);
            QVERIFY(count >= 1);
            // A file that counts reads at every index it counted.
            for (int k = 1; k <= count; ++k) {
                LessonState state;
                ReadProblemSet(path, k, state);
                QVERIFY(std::isfinite(state.setMagA) && std::isfinite(state.setTurnC));
            }
            ++problemFiles;
        } catch (const DataFileError &error) {
            QVERIFY(error.message().startsWith(QStringLiteral("fuzz.dat in %1: ").arg(dir.path())));
            LessonState state;
            QVERIFY_THROWS_EXCEPTION(DataFileError, ReadProblemSet(path, 1, state));
        }
    }
    // The mix of bytes must let some files through, or the readers' inner rules went untried.
    QVERIFY(tables > 0);
    QVERIFY(problemFiles > 0);
}

QTEST_GUILESS_MAIN(FuzzTest)
#include "tst_fuzz.moc"

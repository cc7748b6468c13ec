/*
 * Loads small fixture files through LoadAngleTable and checks either the AngleTable that comes
 * back or the DataFileError thrown instead. Two data-driven tests pair a fixture with the angles
 * it must yield or with the exact message it must raise. The others cover a folder standing where
 * the file should be and reads outside the filled entries. Each test loads for itself, so their
 * order does not matter.
 */
#include "runtime/core/AngleTable.h"
#include "runtime/core/DataFileError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

namespace {

// An empty name gives the fixture folder with its closing slash; rejects() relies on that.
QString fixture(const QString &name)
{
    return QStringLiteral(QUORVANE_FIXTURES "/angles/") + name;
}

QList<double> filled(const AngleTable &table)
{
    QList<double> angles;
    // Entries are numbered from 1, so the loop includes angleCount itself. Starting at 0 would put
    // the 0 of an unfilled index in front of the angles.
    for (int i = 1; i <= table.angleCount; ++i)
        angles << table(i);
    return angles;
}

QList<double> hundredAngles()
{
    QList<double> angles;
    // For i from 0 to 99 the remainder is i itself, so the list runs 1, 2 and on to 100.
    for (int i = 0; i < 100; ++i)
        angles << i % 179 + 1;
    return angles;
}

} // namespace

class AngleTableTest : public QObject
{
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
    void rejects_data();
    void rejects();
    void namesTheFileAndItsFolder();
    void indexesOutsideTheFilledEntriesGiveZero();
};

void AngleTableTest::loads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<double>>("angles");

    QTest::newRow("one line with commas") << "one-line.dat" << QList<double>{30, 45, 60};
    QTest::newRow("one per line") << "three-lines.dat" << QList<double>{30, 45, 60};
    QTest::newRow("commas and breaks mixed, blank lines skipped")
        << "mixed-separators.dat" << QList<double>{15, 30, 45, 60, 75, 90};
    QTest::newRow("byte order mark") << "byte-order-mark.dat" << QList<double>{30, 45};
    QTest::newRow("decimals, signs, exponents, blanks")
        << "decimals.dat" << QList<double>{22.5, -10, 10, 0.5};
    // The largest count accepted; the row with 101 items in rejects_data() holds the other side of
    // the limit.
    QTest::newRow("exactly 100") << "hundred.dat" << hundredAngles();
}

void AngleTableTest::loads()
{
    QFETCH(QString, file);
    QFETCH(QList<double>, angles);
    const AngleTable table = LoadAngleTable(fixture(file));
    // Compared first, because filled() reads only as many entries as angleCount states.
    QCOMPARE(table.angleCount, angles.size());
    QCOMPARE(filled(table), angles);
}

void AngleTableTest::rejects_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message"); // %dir stands for the folder

    QTest::newRow("missing") << "no-such-file.dat"
                             << "no-such-file.dat in %dir: the file is missing.";
    QTest::newRow("not a number") << "not-a-number.dat"
                                  << "not-a-number.dat in %dir: item 3 (\"abc\") is not a number.";
    QTest::newRow("empty item between commas") << "empty-item.dat"
                                               << "empty-item.dat in %dir: item 2 is empty.";
    QTest::newRow("comma before the first item") << "leading-comma.dat"
                                                 << "leading-comma.dat in %dir: item 1 is empty.";
    // Items are read strictly: a typed answer may be lenient, a data file must be right.
    QTest::newRow("hexadecimal") << "hex-item.dat"
                                 << "hex-item.dat in %dir: item 2 (\"&H1F\") is not a number.";
    QTest::newRow("infinity") << "infinite-item.dat"
                              << "infinite-item.dat in %dir: item 1 (\"inf\") is not a number.";
    // Without a single angle the general-method test would pose nothing but 0 degree problems.
    QTest::newRow("empty file") << "empty.dat"
                                << "empty.dat in %dir: the file holds no angles.";
    QTest::newRow("blank lines only") << "blank.dat"
                                      << "blank.dat in %dir: the file holds no angles.";
    QTest::newRow("101 items") << "hundred-and-one.dat"
                               << "hundred-and-one.dat in %dir: more than 100 angles.";
}

void AngleTableTest::rejects()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    // The fixture folder ends in a slash, which chopped(1) removes: the message names the folder
    // without a separator at its end.
    message.replace(QStringLiteral("%dir"),
                    QDir::toNativeSeparators(fixture(QString())).chopped(1));
    try {
        LoadAngleTable(fixture(file));
        // Reached only when the load went through. Without it a wrongly accepted file would pass
        // the test.
        QFAIL("no DataFileError");
    } catch (const DataFileError &error) {
        QCOMPARE(error.message(), message);
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

void AngleTableTest::namesTheFileAndItsFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be cannot be read as one.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("angle2.dat")));
    try {
        LoadAngleTable(dir.filePath(QStringLiteral("angle2.dat")));
        QFAIL("no DataFileError");
    } catch (const DataFileError &error) {
        QCOMPARE(error.file(), QStringLiteral("angle2.dat"));
        QCOMPARE(error.folder(), QDir::toNativeSeparators(dir.path()));
        QCOMPARE(error.message(), QStringLiteral("angle2.dat in %1: this is a folder, not a file.")
                                      .arg(QDir::toNativeSeparators(dir.path())));
    }
}

void AngleTableTest::indexesOutsideTheFilledEntriesGiveZero()
{
    const AngleTable table = LoadAngleTable(fixture(QStringLiteral("three-lines.dat")));
    QCOMPARE(table(1), 30.0);
    QCOMPARE(table(3), 60.0);
    // Index 4 is just past the three filled entries but within the 100 a table may hold, 101 is
    // past that limit, and 0 and -1 lie before the first entry.
    for (const int index : {0, -1, 4, 100, 101, 1000})
        QCOMPARE(table(index), 0.0);
}

QTEST_APPLESS_MAIN(AngleTableTest)
#include "tst_angletable.moc"

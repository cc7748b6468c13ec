/*
 * Checks how problem records are appended to, counted in and read back from a text file with six
 * comma-separated numbers per line. init() gives each run a fresh folder, so the file at path_
 * does not exist until a test or an append creates it. withSet() turns a row of Fields into a
 * LessonState, setOf() turns it back, and contents() shows the raw bytes in between. Failures are
 * compared as text through errorOf(), which swaps the changing folder name for %dir. Tests of
 * refused or failed calls also check that the old bytes are still there.
 */
#include "runtime/core/DataFileError.h"
#include "runtime/core/ProblemSetFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

using namespace quorvane;
using quorvane::testing::FileSizeLimit;

namespace {

using Fields = std::array<double, 6>;

// The slots follow the order of the numbers on a line, where angle B comes fourth and angle A
// fifth. setOf() has to keep the same order, or a round trip would compare the wrong fields.
LessonState withSet(const Fields &fields)
{
    LessonState state;
    state.setMagA = fields[0];
    state.setMagB = fields[1];
    state.setMagC = fields[2];
    state.setAngleB = fields[3];
    state.setAngleA = fields[4];
    state.setTurnC = fields[5];
    return state;
}

Fields setOf(const LessonState &state)
{
    return {state.setMagA,   state.setMagB,   state.setMagC,
            state.setAngleB, state.setAngleA, state.setTurnC};
}

// A file that cannot be opened yields the marker text, so a missing file does not compare equal to
// an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The message of the DataFileError `action` throws, `folder` written as %dir, or a note that it
// threw none.
QString errorOf(const QString &folder, const std::function<void()> &action)
{
    try {
        action();
    } catch (const DataFileError &error) {
        // The messages show the folder with the platform's separators, so it is converted before
        // the search; with forward slashes nothing would match on Windows and %dir would not
        // appear.
        return error.message().replace(QDir::toNativeSeparators(folder), QStringLiteral("%dir"));
    }
    return QStringLiteral("<no error>");
}

} // namespace

// Lets Fields travel through the data columns. The alias also keeps the comma of
// std::array<double, 6> from splitting the macro's argument.
Q_DECLARE_METATYPE(Fields)

class ProblemSetFileTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again for each data row, so no row sees
    // another's file.
    void init();

    void writtenForm_data();
    void writtenForm();
    void roundTrip();
    void appendEndsAnUnterminatedLine_data();
    void appendEndsAnUnterminatedLine();
    void appendFailureIsReported();
    void aShortWriteLeavesTheFileAsItWas_data();
    void aShortWriteLeavesTheFileAsItWas();
    void recordsTheReadersRefuseAreNotWritten_data();
    void recordsTheReadersRefuseAreNotWritten();
    void readsLayoutVariants_data();
    void readsLayoutVariants();
    void rejectsMalformedFiles_data();
    void rejectsMalformedFiles();
    void rejectsMissingFileAndBadIndex();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

void ProblemSetFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    path_ = dir_->filePath(QStringLiteral("good.dat"));
}

void ProblemSetFileTest::writtenForm_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("record");

    QTest::newRow("whole numbers") << Fields{3, 4, 2, 60, 0, 45} << " 3 , 4 , 2 , 60 , 0 , 45 \r\n";
    // A minus sign takes the place of the space before a number, as in ",-30 ", and a fraction
    // below one loses its zero, so 0.5 becomes ".5".
    QTest::newRow("fractions and negatives")
        << Fields{2.5, 0.5, 1, 120, 0, -30} << " 2.5 , .5 , 1 , 120 , 0 ,-30 \r\n";
}

void ProblemSetFileTest::writtenForm()
{
    QFETCH(Fields, fields);
    QFETCH(QString, record);
    QCOMPARE(ProblemSetRecord(withSet(fields)), record);
}

void ProblemSetFileTest::roundTrip()
{
    // Only the last set has an angle A other than 0, the value a fresh LessonState starts with;
    // without it a lost fifth number would go unnoticed.
    const QList<Fields> sets{{3, 4, 2, 60, 0, 45}, {2.5, 0.5, 1, 120, 0, -30}, {1, 2, 3, 4, 5, 6}};
    QByteArray expected;
    for (const Fields &fields : sets) {
        AppendProblemSet(path_, withSet(fields));
        expected += ProblemSetRecord(withSet(fields)).toLatin1();
    }
    // Created on the first append, then only ever added to.
    QCOMPARE(contents(path_), expected);
    QCOMPARE(CountProblemSets(path_), sets.size());
    for (int i = 0; i < sets.size(); ++i) {
        LessonState state;
        // Problems are numbered from 1, so sets[0] is problem 1.
        ReadProblemSet(path_, i + 1, state);
        QCOMPARE(setOf(state), sets[i]);
    }
}

void ProblemSetFileTest::appendEndsAnUnterminatedLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("between");

    // What an append must put in before its record: CR LF after a bare line, just the LF after a
    // CR, nothing after an LF. QByteArray is spelled out because QTest stores a plain string
    // literal as a QString, which would not fit the column.
    QTest::newRow("no line end") << QByteArray(" 1 , 2 , 3 , 4 , 0 , 5 ") << QByteArray("\r\n");
    QTest::newRow("CR only") << QByteArray(" 1 , 2 , 3 , 4 , 0 , 5 \r") << QByteArray("\n");
    QTest::newRow("LF only") << QByteArray(" 1 , 2 , 3 , 4 , 0 , 5 \n") << QByteArray();
    QTest::newRow("CR LF") << QByteArray(" 1 , 2 , 3 , 4 , 0 , 5 \r\n") << QByteArray();
    // Even a broken file is only added to, never rewritten.
    QTest::newRow("malformed, no line end") << QByteArray("1, 2, oops") << QByteArray("\r\n");
}

void ProblemSetFileTest::appendEndsAnUnterminatedLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, between);
    QVERIFY(write(path_, before));
    const LessonState state = withSet({3, 4, 2, 60, 0, 45});
    AppendProblemSet(path_, state);
    QCOMPARE(contents(path_), before + between + ProblemSetRecord(state).toLatin1());
}

void ProblemSetFileTest::appendFailureIsReported()
{
    // The parent folder does not exist, and the append must fail, not create it. %dir stands for
    // that missing folder here, hence the path taken from `nowhere`.
    const QString nowhere = dir_->filePath(QStringLiteral("no-such-folder/good.dat"));
    const QString message =
        errorOf(QFileInfo(nowhere).path(), [&] { AppendProblemSet(nowhere, LessonState{}); });
    QVERIFY2(message.startsWith(QStringLiteral("good.dat in %dir: the file cannot be written")),
             qPrintable(message));
}

void ProblemSetFileTest::aShortWriteLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("room"); // bytes the disk has left past the old file's size

    const QByteArray records(" 3 , 4 , 2 , 60 , 0 , 45 \r\n 1 , 2 , 3 , 4 , 0 , 6 \r\n");
    // The record is 25 bytes: six numbers of three characters, five commas and CR LF. Half of it
    // is 12 bytes; with 24 the CR still fits and the LF does not.
    const int record = int(ProblemSetRecord(withSet({5, 6, 7, 8, 0, 9})).size());
    QTest::newRow("no room at all") << records << 0;
    QTest::newRow("room for half a record") << records << record / 2;
    QTest::newRow("room for all but the line end") << records << record - 1;
    // Two bytes are just enough for the CR LF that closes the old last line, so that line end has
    // to be taken back as well when the record after it fails.
    QTest::newRow("an unterminated last line, room for its end only")
        << QByteArray(" 3 , 4 , 2 , 60 , 0 , 45 ") << 2;
}

void ProblemSetFileTest::aShortWriteLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, before);
    QFETCH(int, room);
    QVERIFY(write(path_, before));
    QString message;
    {
        // Lets the file grow by `room` bytes only, so the append is cut off partway. The block
        // ends the object's life before the checks and the last append, which must succeed.
        const FileSizeLimit full(rlim_t(before.size() + room));
        message = errorOf(dir_->path(), [&] {
            AppendProblemSet(path_, withSet({5, 6, 7, 8, 0, 9}));
        });
    }
    QVERIFY2(message.startsWith(QStringLiteral("good.dat in %dir: the file cannot be written")),
             qPrintable(message));
    QCOMPARE(contents(path_), before);
    // Each LF ends a record and an unterminated last line is one more: 2 for the rows with two
    // records, 0 + 1 = 1 for the other.
    QCOMPARE(CountProblemSets(path_), before.count('\n') + (before.endsWith('\n') ? 0 : 1));
    // Nothing is left behind beside it either.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("good.dat")});

    // With room again the same record goes in whole.
    AppendProblemSet(path_, withSet({5, 6, 7, 8, 0, 9}));
    // Only the ending is compared, because the row without a line end gets a CR LF in between.
    QVERIFY(contents(path_).endsWith(ProblemSetRecord(withSet({5, 6, 7, 8, 0, 9})).toLatin1()));
}

void ProblemSetFileTest::recordsTheReadersRefuseAreNotWritten_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("message");

    const QString refused = QStringLiteral("good.dat in %dir: the problem was not recorded; ");
    QTest::newRow("an angle of 5000")
        << Fields{1, 4, 3, 5000, 0, 5000}
        << refused + "line 3, value 4 (5000) is out of range (-1000 to 1000).";
    QTest::newRow("a magnitude just past the largest")
        << Fields{-1000.5, 4, 3, 60, 0, 45}
        << refused + "line 3, value 1 (-1000.5) is out of range (-1000 to 1000).";
    // A figure too long to quote whole is quoted by its start.
    QTest::newRow("a huge turn") << Fields{1, 4, 3, 60, 0, 1e300}
                                 << refused + "line 3, value 6 (10000000000000000000...) is out of "
                                              "range (-1000 to 1000).";
}

void ProblemSetFileTest::recordsTheReadersRefuseAreNotWritten()
{
    QFETCH(Fields, fields);
    QFETCH(QString, message);
    const QByteArray before(" 3 , 4 , 2 , 60 , 0 , 45 \r\n 1 , 2 , 3 , 4 , 0 , 6 \r\n");
    QVERIFY(write(path_, before));
    // The refusal has to come before anything is written. The readers check the whole file, so one
    // bad record in it would make the two good ones unreadable too.
    QCOMPARE(errorOf(dir_->path(), [&] { AppendProblemSet(path_, withSet(fields)); }), message);
    QCOMPARE(contents(path_), before);
    QCOMPARE(CountProblemSets(path_), 2);
}

void ProblemSetFileTest::readsLayoutVariants_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Fields>>("sets");

    const Fields first{3, 4, 2, 60, 0, 45};
    const Fields second{1, 2, 3, 4, 5, 6};
    QTest::newRow("no final line end")
        << QByteArray(" 3 , 4 , 2 , 60 , 0 , 45 ") << QList<Fields>{first};
    QTest::newRow("trailing empty lines")
        << QByteArray(" 3 , 4 , 2 , 60 , 0 , 45 \r\n\r\n\r\n") << QList<Fields>{first};
    QTest::newRow("blank lines in the middle are skipped")
        << QByteArray(" 3 , 4 , 2 , 60 , 0 , 45 \r\n\r\n \t \r\n1,2,3,4,5,6\r\n")
        << QList<Fields>{first, second};
    QTest::newRow("LF and CR line ends, no spaces")
        << QByteArray("3,4,2,60,0,45\n1,2,3,4,5,6\r") << QList<Fields>{first, second};
    QTest::newRow("the written forms of fractions")
        << QByteArray(" .5 ,-.3 , 2 , 60 , 0 , 45 \r\n")
        << QList<Fields>{Fields{0.5, -0.3, 2, 60, 0, 45}};
    // The limits themselves are in range: 1000 and -1000 are read, while -1000.5 is refused in
    // rejectsMalformedFiles().
    QTest::newRow("the largest values") << QByteArray(" 1000 , 4 , 2 , 60 , 0 ,-1000 \r\n")
                                        << QList<Fields>{Fields{1000, 4, 2, 60, 0, -1000}};
}

void ProblemSetFileTest::readsLayoutVariants()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Fields>, sets);
    QVERIFY(write(path_, file));
    QCOMPARE(CountProblemSets(path_), sets.size());
    for (int i = 0; i < sets.size(); ++i) {
        LessonState state;
        ReadProblemSet(path_, i + 1, state);
        QCOMPARE(setOf(state), sets[i]);
    }
}

void ProblemSetFileTest::rejectsMalformedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const QByteArray good(" 3 , 4 , 2 , 60 , 0 , 45 \r\n");
    QTest::newRow("empty") << QByteArray() << "good.dat in %dir: the file holds no problems.";
    QTest::newRow("blank lines only")
        << QByteArray("\r\n \r\n") << "good.dat in %dir: the file holds no problems.";
    QTest::newRow("five numbers") << good + "1,2,3,4,5\r\n"
                                  << "good.dat in %dir: line 2 has 5 numbers; a problem needs 6.";
    QTest::newRow("seven numbers") << QByteArray("1,2,3,4,5,6,7\r\n")
                                   << "good.dat in %dir: line 1 has 7 numbers; a problem needs 6.";
    // Only commas separate, so this line is a single field. The count is checked before the
    // values, which is why this line and the "x" below are faulted for having 1 number and not for
    // being unreadable.
    QTest::newRow("other separator") << QByteArray("1;2;3;4;5;6\r\n")
                                     << "good.dat in %dir: line 1 has 1 number; a problem needs 6.";
    QTest::newRow("line numbers count blank lines")
        << good + "\r\n" + good + "1,2,3\r\n"
        << "good.dat in %dir: line 4 has 3 numbers; a problem needs 6.";
    QTest::newRow("a word") << good + "1,2,three,4,5,6\r\n"
                            << "good.dat in %dir: line 2, value 3 (\"three\") is not a number.";
    QTest::newRow("an empty field") << QByteArray("1,2,3,4,,6\r\n")
                                    << "good.dat in %dir: line 1, value 5 (\"\") is not a number.";
    QTest::newRow("a number with a unit")
        << QByteArray("1,2,3,60 deg,0,45\r\n")
        << "good.dat in %dir: line 1, value 4 (\"60 deg\") is not a number.";
    QTest::newRow("infinity") << QByteArray("1,2,3,inf,0,45\r\n")
                              << "good.dat in %dir: line 1, value 4 (\"inf\") is not a number.";
    // The value is quoted as it was typed, without the spaces around it: 1e12, not its digits
    // written out.
    QTest::newRow("a slip of the keyboard")
        << good + " 1e12 , 4 , 2 , 60 , 0 , 45 \r\n"
        << "good.dat in %dir: line 2, value 1 (1e12) is out of range (-1000 to 1000).";
    QTest::newRow("an angle beyond reason")
        << QByteArray("1,2,3,4,5,-1000.5\r\n")
        << "good.dat in %dir: line 1, value 6 (-1000.5) is out of range (-1000 to 1000).";
    QTest::newRow("fault after good records")
        << good + good + good + "x\r\n"
        << "good.dat in %dir: line 4 has 1 number; a problem needs 6.";
}

void ProblemSetFileTest::rejectsMalformedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QVERIFY(write(path_, file));
    QCOMPARE(errorOf(dir_->path(), [&] { CountProblemSets(path_); }), message);
    // The whole file is checked whichever record is wanted.
    LessonState state;
    QCOMPARE(errorOf(dir_->path(), [&] { ReadProblemSet(path_, 1, state); }), message);
    QCOMPARE(contents(path_), file);
}

void ProblemSetFileTest::rejectsMissingFileAndBadIndex()
{
    // One state goes through all the failing reads, so the check at the end covers them together.
    LessonState state;
    QCOMPARE(errorOf(dir_->path(), [&] { CountProblemSets(path_); }),
             QStringLiteral("good.dat in %dir: the file is missing."));
    QCOMPARE(errorOf(dir_->path(), [&] { ReadProblemSet(path_, 1, state); }),
             QStringLiteral("good.dat in %dir: the file is missing."));

    QVERIFY(write(path_, " 3 , 4 , 2 , 60 , 0 , 45 \r\n 1 , 2 , 3 , 4 , 0 , 6 \r\n"));
    // With two records the valid numbers are 1 and 2; 0 and 3 lie just outside either end.
    for (const int index : {0, -1, 3}) {
        QCOMPARE(errorOf(dir_->path(), [&] { ReadProblemSet(path_, index, state); }),
                 QStringLiteral("good.dat in %dir: there is no problem %1; the file holds 2.")
                     .arg(index));
    }
    // A failed read leaves the values it would have set alone.
    QCOMPARE(setOf(state), (Fields{0, 0, 0, 0, 0, 0}));
}

QTEST_GUILESS_MAIN(ProblemSetFileTest)
#include "tst_problemsetfile.moc"

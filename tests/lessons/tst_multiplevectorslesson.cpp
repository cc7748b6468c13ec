/*
 * Runs the window that puts three arrows head to tail, and checks its geometry, table, timing and
 * clips as well as the problem file it reads and adds to. Each record of good.dat holds six
 * numbers. A run places the arrows at a common origin, slides B and C into place, draws the
 * resultant and fills eight text boxes; Record Data is pressed after such a run and appends its
 * record. The last tests spoil or remove the file and check the message, the state of the window
 * and that the file is left alone.
 */
#include "lessons/MultipleVectorsLesson.h"
#include "runtime/core/AngleTable.h"
#include "support/MultipleVectorsDriver.h"
#include "support/ProgramDriver.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

QString lastRow(const QString &column)
{
    return column.section(QStringLiteral("\r\n"), -1);
}

using Lesson = MultipleVectorsDriver<MultipleVectorsLesson>;

} // namespace

class MultipleVectorsLessonTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithABlankTableAndNothingDrawn()
    {
        // oneRecord brings its own line end, so the second record starts on a new line and
        // setCount comes to 2.
        Lesson lesson(QByteArray(ProblemFolder::oneRecord) + " 2 , 3 , 4 , 45 , 0 , 60 \r\n");
        QCOMPARE(lesson.window->objectName(), QString("frmVector2B"));
        QCOMPARE(lesson.window->windowTitle(), QString("Multiple Vectors At An Angle"));
        QCOMPARE(lesson.window->state().setCount, 2);
        QCOMPARE(lesson.caption("Label2"), multipleVectorColumn);
        QCOMPARE(lesson.caption("Label3"), blankMagnitudes);
        QCOMPARE(lesson.caption("Label4"), blankDirections);
        QCOMPARE(lesson.caption("Label6"), QString("Multiple Vectors"));
        // shownLines lists the numbers of the visible lines with blanks between them; here it has
        // nothing to list.
        QCOMPARE(lesson.shownLines(), QString());
        QCOMPARE(lesson.services.beeper.count, 0);
        // The maintenance controls exist and are never shown.
        for (const char *name : {"cmdRecord", "cmdWorking", "cmdTrial2"}) {
            // Checked before the lines that use the pointer.
            QVERIFY2(lesson.button(name), name);
            QVERIFY2(lesson.button(name)->isHidden(), name);
            // Out of the focus chain too, or opening the window would leave it inactive.
            QCOMPARE(lesson.button(name)->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(lesson.button("cmdTrial2")->text(), QString("Final Trial 2"));
        // Boxes are numbered from 1 and the list from 0. The sixth box starts as "0" where its
        // neighbours hold their own number.
        const QStringList texts{"1", "2", "3", "4", "5", "0", "7", "8"};
        for (int number = 1; number <= 8; ++number) {
            QCOMPARE(lesson.box(number)->text(), texts[number - 1]);
            QVERIFY(lesson.box(number)->isHidden());
            QCOMPARE(lesson.box(number)->focusPolicy(), Qt::NoFocus);
        }
    }

    void startBuildsTheConstructionAndSlidesItHeadToTail()
    {
        Lesson lesson;
        lesson.press("Command4");
        // The arrows are placed when the first clip ends at 12 s; 11.9 s shows that nothing has
        // happened before that.
        lesson.services.clock.advance(11.9);
        QCOMPARE(lesson.services.beeper.count, 0);
        lesson.services.clock.advance(0.1);
        // The problem comes after the first clip, with its one beep.
        QCOMPARE(lesson.services.beeper.count, 1);
        QCOMPARE(lesson.services.clipNames(), QStringList({"v14.wav", "v15.wav"}));
        QCOMPARE(lesson.shownLines(), QString("0 1 2 3 5 6 7 8 9 10"));
        QCOMPARE(lesson.caption("Label3"), magnitudes(" "));
        QCOMPARE(lesson.caption("Label4"), directions(" "));
        QCOMPARE(lesson.line3(0).p1(), QPointF(5520, 3360));
        QCOMPARE(lesson.line3(0).p2(), QPointF(6770, 3360));
        QCOMPARE(lesson.line3(8).p2(), QPointF(7020, 3360));
        QCOMPARE(lesson.line3(5).p2(), QPointF(7770, 3360));
        // B is 4 units at 60 degrees. Its tip lies 2000 twips out, about 1001 to the right and
        // 1732 up, at (6521, 1628); the shaft again ends 250 twips sooner.
        QUORVANE_NEAR(lesson.line3(1).p2(), QPointF(6396, 1845), 1);
        QUORVANE_NEAR(lesson.line3(9).p2(), QPointF(6521, 1628), 1);
        QUORVANE_NEAR(lesson.line3(2).p1(), QPointF(7020, 3360), 0.01);
        QUORVANE_NEAR(lesson.line3(2).p2(), lesson.line3(1).p2() + QPointF(1500, 0), 0.01);
        QCOMPARE(lesson.line3(6).p1(), lesson.line3(9).p2());
        QCOMPARE(lesson.line3(7).p1(), lesson.line3(9).p2());
        // C starts at the common origin too, not yet at B's tip.
        QCOMPARE(lesson.line3(3).p1(), QPointF(5520, 3360));

        // 45 s of narration, one 0.1 s pause, then B moves 30 twips (10 x magA) a frame.
        lesson.services.clock.advance(45);
        QCOMPARE(lesson.line3(1).x1(), 5520.0);
        lesson.services.clock.advance(0.1);
        QCOMPARE(lesson.line3(1).x1(), 5550.0);
        lesson.services.clock.advance(0.1);
        QCOMPARE(lesson.line3(1).x1(), 5580.0);
        QVERIFY(!lesson.line3(4).visible());

        lesson.services.clock.runUntilIdle();
        QVERIFY(!lesson.window->running());
        QCOMPARE(lesson.services.clock.now(), 79.2);
        QCOMPARE(lesson.services.clipNames(), QStringList({"v14.wav", "v15.wav", "v10.wav"}));
        QCOMPARE(lesson.shownLines(), QString("0 1 2 3 4 5 6 7 8 9 10 11"));
        // B has moved by A's length, from 5520 to 7020.
        QUORVANE_NEAR(lesson.line3(1).p1(), QPointF(7020, 3360), 0.01);
        // C's tail now stands on B's moved tip, 6521 + 1500 = 8021.
        QUORVANE_NEAR(lesson.line3(3).p1(), QPointF(8021, 1628), 1);
        // The record gives C's angle as a turn from B, so C points at 60 + 45 = 105 degrees. Its
        // 1000 twips go about 258 to the left and 966 up from (8021, 1628).
        QUORVANE_NEAR(lesson.line3(10).p2(), QPointF(7763, 662), 1);
        QCOMPARE(lesson.line3(4).p1(), QPointF(5520, 3360));
        QUORVANE_NEAR(lesson.line3(11).p2(), QPointF(7759, 670), 1);
        QCOMPARE(lesson.caption("Label2"), multipleVectorColumn);
        // The three arrows add up to about 4.48 right and 5.40 up, a length of 7.01 that is cut to
        // tenths and shown as 7.
        QCOMPARE(lesson.caption("Label3"), magnitudes(" 7"));
        QCOMPARE(lesson.caption("Label4"), directions(" 50.2"));
        // Boxes 1 to 3 hold the magnitudes of A, B and C, 5 to 7 the three angle values of the
        // record. Between and after them, 4 and 8 hold the resultant's magnitude and direction.
        const QStringList kept{" 3", " 4", " 2", " 7", " 60", "0", " 45", " 50.2"};
        for (int number = 1; number <= 8; ++number)
            QCOMPARE(lesson.box(number)->text(), kept[number - 1]);
    }

    void runsTakeTheirTimeAndClips_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("clips");
        // Seconds from the press until the arrows stand at the origin: after the first clip for
        // Start, at once for Silent.
        QTest::addColumn<double>("setUpAfter");
        // A narrated run is 62 s longer than a silent one, and 57 s of that, 12 and 45, pass
        // before the slide begins.
        QTest::newRow("Start") << "Command4" << 79.2 << QStringList{"v14.wav", "v15.wav", "v10.wav"}
                               << 12.0;
        QTest::newRow("Silent") << "cmdWork2" << 17.2 << QStringList{} << 0.0;
    }
    void runsTakeTheirTimeAndClips()
    {
        QFETCH(QString, button);
        QFETCH(double, seconds);
        QFETCH(QStringList, clips);
        QFETCH(double, setUpAfter);
        Lesson lesson;
        QCOMPARE(lesson.runToEnd(button.toLatin1()), seconds);
        QCOMPARE(lesson.services.clipNames(), clips);
        QCOMPARE(lesson.services.beeper.count, 1);
        QCOMPARE(lesson.caption("Label3"), magnitudes(" 7"));
        QCOMPARE(lesson.caption("Label4"), directions(" 50.2"));
        QUORVANE_NEAR(lesson.line3(11).p2(), QPointF(7759, 670), 1);
        // A second run starts from scratch: everything is placed again.
        lesson.press(button.toLatin1());
        lesson.services.clock.advance(setUpAfter);
        QVERIFY(!lesson.line3(4).visible());
        QCOMPARE(lesson.line3(1).p1(), QPointF(5520, 3360));
        QCOMPARE(lesson.line3(3).p1(), QPointF(5520, 3360));
        lesson.services.clock.runUntilIdle();
        QUORVANE_NEAR(lesson.line3(3).p1(), QPointF(8021, 1628), 1);
    }

    // The red resultant ends at C's tip, within what cutting it to tenths takes off, whatever the
    // record: every shipped problem, and problems a teacher may add whose sum points left or
    // below the axis.
    void theResultantEndsAtCsTip_data()
    {
        QTest::addColumn<QByteArray>("record");
        QFile shipped(QStringLiteral(QUORVANE_DATA_DIR "/good.dat"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        int line = 0;
        for (const QByteArray &record : shipped.readAll().split('\n')) {
            // Blank lines, such as the piece after the last line end, make no row and do not raise
            // the count. The '\n' that split() removed is put back, so each row is a whole record
            // again.
            if (!record.trimmed().isEmpty())
                QTest::addRow("shipped %d", ++line) << record + '\n';
        }
        // Without this the test could pass on a file that gave few rows or none.
        QVERIFY(line >= 10);
        QTest::newRow("sum pointing left") << QByteArray(" 1 , 3 , 2 , 150 , 0 , 30 \r\n");
        QTest::newRow("below the axis") << QByteArray(" 5 , 2 , 2 , 0 , 0 ,-60 \r\n");
        QTest::newRow("down and left") << QByteArray(" 1 , 2 , 3 , 180 , 0 , 60 \r\n");
    }
    void theResultantEndsAtCsTip()
    {
        QFETCH(QByteArray, record);
        // The file holds this one record, so the run has no other problem to take.
        Lesson lesson(record);
        lesson.runToEnd("cmdWork2");
        // Head to tail: B's tail on A's tip, C's tail on B's tip, the guides travelled with B.
        QUORVANE_NEAR(lesson.line3(1).p1(), lesson.line3(8).p2(), 0.01);
        QUORVANE_NEAR(lesson.line3(3).p1(), lesson.line3(9).p2(), 0.01);
        QUORVANE_NEAR(lesson.line3(6).p1(), lesson.line3(9).p2(), 0.01);
        QUORVANE_NEAR(lesson.line3(7).p1(), lesson.line3(9).p2(), 0.01);
        QCOMPARE(lesson.line3(4).p1(), QPointF(5520, 3360));
        // A tenth of a unit is 50 twips; the direction's cut and its 3.14 add a few more.
        QUORVANE_NEAR(lesson.line3(11).p2(), lesson.line3(10).p2(), 60);
    }

    void tableShowsTheResultantCutToTenths_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        QTest::newRow("fixture") << QByteArray(ProblemFolder::oneRecord) << " 7"
                                 << " 50.2";
        // B points at 150 degrees and C at 180, so the sum is about 3.6 left and 1.5 up. Its
        // direction must come out in the second quadrant, not as the small negative angle a plain
        // arctangent would give.
        QTest::newRow("pointing left") << QByteArray(" 1 , 3 , 2 , 150 , 0 , 30 \r\n") << " 3.8"
                                       << " 157.2";
        // Cutting goes down, not towards zero. The sum is 8 right and 1.73 below the axis, about
        // -12.2 degrees, and shows as -12.3, while the length of 8.19 shows as 8.1. The minus
        // takes the place of the leading blank.
        QTest::newRow("negative") << QByteArray(" 5 , 2 , 2 , 0 , 0 ,-60 \r\n") << " 8.1"
                                  << "-12.3";
        QTest::newRow("straight along") << QByteArray(" 2 , 1 , 1 , 0 , 0 , 0 \r\n") << " 4"
                                        << " 0";
    }
    void tableShowsTheResultantCutToTenths()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, magnitude);
        QFETCH(QString, direction);
        Lesson lesson(record);
        lesson.runToEnd("cmdWork2");
        QCOMPARE(lastRow(lesson.caption("Label3")), magnitude);
        QCOMPARE(lastRow(lesson.caption("Label4")), direction);
        QCOMPARE(lesson.box(4)->text(), magnitude);
        QCOMPARE(lesson.box(8)->text(), direction);
    }

    void recordDataAppendsTheRunsRecord_data()
    {
        QTest::addColumn<int>("presses");
        QTest::newRow("once") << 1;
        QTest::newRow("four times") << 4;
    }
    void recordDataAppendsTheRunsRecord()
    {
        QFETCH(int, presses);
        auto folder = std::make_unique<ProblemFolder>();
        // The driver takes the folder over in the next line, which leaves the pointer null; the
        // reference stays good as long as the lesson lives.
        ProblemFolder &data = *folder;
        Lesson lesson(std::move(folder));
        lesson.runToEnd("cmdWork2");
        for (int press = 0; press < presses; ++press)
            lesson.press("cmdRecord");
        // The record that was there plus one for each press, so four presses leave five. Byte
        // equality also holds the blanks and line ends of an added record to those of the
        // original.
        QCOMPARE(data.contents(), QByteArray(ProblemFolder::oneRecord).repeated(presses + 1));
        // A window opened on that file counts every record.
        Lesson again(data.contents());
        QCOMPARE(again.window->state().setCount, presses + 1);
    }

    // Installed, the shipped good.dat stays as shipped: the windows read it and the user's own
    // file, and Record Data adds to the user's own file.
    void installedRecordsGoToTheUsersOwnFile()
    {
        ProblemFolder shipped;
        // Read-only for everyone, so an attempt to add to the shipped file would be refused.
        QVERIFY(QFile::setPermissions(shipped.goodDat(), QFileDevice::ReadOwner |
                                                             QFileDevice::ReadGroup |
                                                             QFileDevice::ReadOther));
        QTemporaryDir home;
        // Nothing here creates this folder inside the empty home, so recording has to.
        const QString own = QDir(home.path()).filePath(".local/share/Quorvane/recorded.dat");
        const QByteArray record(ProblemFolder::oneRecord);
        // The first window finds the shipped record alone and counts 1. Its recording makes the
        // user's file, so the second window counts 2, and recording again leaves two records
        // there.
        for (int opened = 1; opened <= 2; ++opened) {
            TestServices services;
            services.services.appFolder = shipped.path();
            services.services.userFolder = QFileInfo(own).path();
            MultipleVectorsLesson lesson(services.services);
            QCOMPARE(lesson.state().setCount, opened);
            lesson.findChild<QPushButton *>("cmdWork2")->click();
            services.clock.runUntilIdle();
            // The signal is emitted directly, which reaches its slots although the button is
            // hidden.
            emit lesson.findChild<QPushButton *>("cmdRecord")->clicked();
            QCOMPARE(shipped.contents(), record);
            QFile copy(own);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), record.repeated(opened));
        }
    }

    void recordDataNeverMergesRecords()
    {
        // This record has no line end. The one added must first close that line, or both would run
        // together as a single line with too many numbers.
        Lesson lesson(" 2 , 1 , 1 , 0 , 0 , 0 ");
        lesson.runToEnd("cmdWork2");
        lesson.press("cmdRecord");
        QCOMPARE(lesson.folder->contents(),
                 QByteArray(" 2 , 1 , 1 , 0 , 0 , 0 \r\n 2 , 1 , 1 , 0 , 0 , 0 \r\n"));
    }

    void workingSolvesARandomProblemAtOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Working") << "cmdWorking";
        QTest::newRow("Final Trial 2") << "cmdTrial2";
    }
    void workingSolvesARandomProblemAtOnce()
    {
        QFETCH(QString, button);
        Lesson lesson;
        // Loaded before the press, so that a random problem has angles to draw from.
        lesson.services.angles = LoadAngleTable(QStringLiteral(QUORVANE_DATA_DIR "/angle2.dat"));
        QCOMPARE(lesson.runToEnd(button.toLatin1()), 0.0);
        QVERIFY(lesson.services.clipNames().isEmpty());
        QCOMPARE(lesson.shownLines(), QString("0 1 2 3 4 5 6 7 8 9 10 11"));
        const LessonState &state = lesson.window->state();
        // Whole numbers from 1 to 4. The problem is random, so the checks that follow compare
        // lines with each other and boxes with the state, not with fixed positions.
        for (const double magnitude : {state.magA, state.magB, state.magC})
            QVERIFY(magnitude >= 1 && magnitude <= 4 && magnitude == std::floor(magnitude));
        QUORVANE_NEAR(lesson.line3(3).p1(), lesson.line3(9).p2(), 0.01);
        QUORVANE_NEAR(lesson.line3(11).p2(), lesson.line3(10).p2(), 60);
        QCOMPARE(lesson.box(1)->text().toDouble(), state.magA);
        QCOMPARE(lesson.box(5)->text().toDouble(), state.setAngleB);
        QCOMPARE(lesson.box(7)->text().toDouble(), state.setTurnC);
    }

    // Closing the window in the middle of a slide ends its run with it.
    void closingDuringTheSlidesEndsTheRun()
    {
        Lesson lesson;
        lesson.press("Command4");
        // The slide begins 57 s after the press, so this is 3 s into it. A full run ends at 79.2
        // s, so the 30 s added after closing would have brought the third clip.
        lesson.services.clock.advance(60);
        QVERIFY(lesson.window->running());
        lesson.window.reset();
        lesson.services.clock.advance(30);
        QCOMPARE(lesson.services.clipNames(), QStringList({"v14.wav", "v15.wav"}));
    }

    // good.dat spoiled after the window opened: the press gives the message and nothing runs.
    void aFileThatFailsWhenStartIsPressedGivesItsMessage()
    {
        Lesson lesson;
        // The window opened on a good file, so the press itself has to read it again. The first
        // record is sound, yet the whole file is refused for its second line, where the comma at
        // the end opens a third value.
        lesson.folder->write(" 3 , 4 , 2 , 60 , 0 , 45 \r\n 1 , 2 ,");
        QString message;
        // Set up before the press, because the box opens while the press is being handled.
        answerNextMessageBox(&message);
        lesson.press("cmdWork2");
        QCOMPARE(message, QString("good.dat in %1: line 2 has 3 numbers; a problem needs 6.")
                              .arg(QDir::toNativeSeparators(lesson.folder->path())));
        QVERIFY(!lesson.window->running());
        QCOMPARE(lesson.services.beeper.count, 0);
        QCOMPARE(lesson.shownLines(), QString());
        QCOMPARE(lesson.folder->contents(), QByteArray(" 3 , 4 , 2 , 60 , 0 , 45 \r\n 1 , 2 ,"));
    }

    // A good.dat that cannot be used while either multiple-vectors window opens: the message
    // names the file and the line, the window stays closed, nothing is written and the program
    // goes on.
    void aWindowWhoseGoodDatFailsDoesNotOpen_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // %dir stands for the folder
        const QByteArray broken = " 3 , 4 , 2 , 60 , 0 , 45 \r\n 2 , 3 , 4 , 45 \r\n";
        // Two menu items open a window on good.dat, and each has to refuse it in the same way.
        for (const char *item : {"mnuMany", "mnuManyT"}) {
            QTest::addRow("%s missing", item)
                << item << false << QByteArray() << "good.dat in %dir: the file is missing.";
            QTest::addRow("%s empty", item)
                << item << true << QByteArray() << "good.dat in %dir: the file holds no problems.";
            QTest::addRow("%s broken last record", item)
                << item << true << broken
                << "good.dat in %dir: line 2 has 4 numbers; a problem needs 6.";
        }
        // Lines and values are counted from 1: the x is the third value of the first line.
        QTest::newRow("not a number")
            << "mnuMany" << true << QByteArray(" 3 , 4 , x , 60 , 0 , 45 \r\n")
            << "good.dat in %dir: line 1, value 3 (\"x\") is not a number.";
    }
    void aWindowWhoseGoodDatFailsDoesNotOpen()
    {
        QFETCH(QString, item);
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        ProgramDriver program;
        // The folder writes the file when it is made, so the "missing" case takes it away
        // afterwards.
        ProblemFolder folder(bytes);
        if (!exists)
            folder.remove();
        program.services.services.appFolder = folder.path();
        const QStringList before = program.openWindows();

        QString shownText;
        answerNextMessageBox(&shownText);
        program.choose(item);
        QCOMPARE(shownText, message.replace("%dir", QDir::toNativeSeparators(folder.path())));
        QCOMPARE(program.openWindows(), before);
        QCOMPARE(QFile::exists(folder.goodDat()), exists);
        // For a missing file both sides are empty; together with the check before it this shows
        // that the failed opening created nothing.
        QCOMPARE(folder.contents(), bytes);

        // The program goes on, and the window opens once its file is mended.
        folder.write(ProblemFolder::oneRecord);
        program.choose(item);
        // Just one window has been added, at the end of the list, and it is the active one. The
        // names of both kinds begin the same way, which is why the next check looks at the start
        // alone.
        QCOMPARE(program.openWindows(), before + QStringList{program.activeWindow()});
        QVERIFY(program.activeWindow().startsWith("frmVector2B"));
    }
};

QTEST_MAIN(MultipleVectorsLessonTest)
#include "tst_multiplevectorslesson.moc"

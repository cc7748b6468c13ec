/*
 * Drives ParallelogramLesson the way a user would: the tests press its buttons, advance a virtual
 * clock, and read back the lines, captions, beeps and clips. One test looks at the opening sketch
 * with its own angle file; the others fix both magnitudes and the angle, then run the lesson to
 * its end or stop it between steps. In a run both vectors start at (5500, 3360), one unit of
 * magnitude is 500 stage units, and y grows downward. A run moves from A and B, to the completion
 * lines, to the resultant, so the tests depend on when each step falls due.
 */
#include "lessons/ParallelogramLesson.h"
#include "runtime/core/NumberRules.h"
#include "support/AngleDriver.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Lesson = AngleDriver<ParallelogramLesson>;

// Rows are parted by an empty line, so the text must match the label to the last blank: rows " 3",
// " 4" and " " end in "\r\n\r\n " while the resultant is still unknown.
QString column(const QString &header1, const QString &header2, const QStringList &rows)
{
    return header1 + "\r\n" + header2 + "\r\n\r\n" + rows.join("\r\n\r\n");
}

QString magnitudes(const QStringList &rows)
{
    return column("Magnitude", "(Relative)", rows);
}

QString directions(const QStringList &rows)
{
    return column("Direction", "(Degrees)", rows);
}

} // namespace

// Qt Test calls the private slots as test cases and feeds a slot from the one with the same name
// plus _data. Each case builds its own window, so none depends on what another left behind.
class ParallelogramLessonTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheSketch();
    void runDrawsTheParallelogram_data();
    void runDrawsTheParallelogram();
    void stepsOfTheNarratedRun();
    void silentRunShowsEachStepForFourSeconds();
    void aNewRunHidesThePreviousConstructionAtOnce();
};

void ParallelogramLessonTest::opensWithTheSketch()
{
    // The folder is declared before the window and is therefore destroyed after it. Its two lines
    // hold three angles, which is the count expected below.
    AngleFolder folder("30, 45\n60\n");
    WindowDriver<ParallelogramLesson> lesson(1, 1, 5, folder.path());
    ParallelogramLesson &window = *lesson.window;

    QCOMPARE(window.objectName(), QString("frmVector1"));
    QCOMPARE(window.windowTitle(), QString("Vectors at An Angle"));
    QCOMPARE(lesson.caption("Label6"), QString("Parallelogram Method"));
    QCOMPARE(lesson.button("cmdPlot")->text(), QString("Start"));
    QCOMPARE(lesson.button("Command5")->text(), QString("Silent"));
    QCOMPARE(lesson.button("Command2")->text(), QString("Working"));
    QVERIFY(lesson.button("Command2")->isHidden());
    QCOMPARE(window.menuActions().size(), 1);
    QCOMPARE(window.menuActions().front()->text(), QString("Exit"));

    // The angle table was read again, and its first angle stands in A's row.
    QCOMPARE(lesson.services.angles.angleCount, 3);
    QCOMPARE(lesson.caption("Label2"),
             QString("   Vector\r\n   (Color)\r\n\r\n   Blue\r\n\r\n   Green\r\n\r\n   Red"));
    QCOMPARE(lesson.caption("Label3"), magnitudes({" ", " ", " "}));
    QCOMPARE(lesson.caption("Label4"), directions({" 30", "0", "0"}));

    const QList<int> shown{0, 1, 2, 3, 6, 7, 9, 10, 11, 12, 13};
    for (int index = 0; index <= 16; ++index)
        QCOMPARE(lesson.line3(index).visible(), shown.contains(index));
    QCOMPARE(lesson.line3(0).p1(), QPointF(5520, 3360));
    QCOMPARE(lesson.line3(1).p2(), QPointF(7200, 2160));
    QCOMPARE(lesson.line3(2).p2(), QPointF(9240, 3360));
    QCOMPARE(lesson.line3(3).p2(), QPointF(8640, 2760));
    QCOMPARE(lesson.line3(6).p1(), QPointF(7200, 2160));
    QCOMPARE(lesson.line3(7).p2(), QPointF(7320, 3360));

    struct Look
    {
        int index;
        QColor colour;
        double width;
        Qt::PenStyle style;
    };
    for (const Look &look : {Look{0, QColor(0x80, 0xFF, 0x80), 4, Qt::SolidLine},
                             Look{7, QColor(0xFF, 0x00, 0xFF), 4, Qt::SolidLine},
                             Look{1, QColor(0x00, 0x00, 0xFF), 4, Qt::SolidLine},
                             Look{5, QColor(0xFF, 0x00, 0xFF), 4, Qt::SolidLine},
                             Look{4, QColor(0xFF, 0x00, 0x00), 4, Qt::SolidLine},
                             Look{6, QColor(0xFF, 0x00, 0xFF), 4, Qt::SolidLine},
                             Look{2, QColor(0x00, 0x00, 0x00), 1, Qt::DotLine},
                             Look{3, QColor(0x40, 0x40, 0x40), 1, Qt::DotLine},
                             Look{9, QColor(0x40, 0x40, 0x40), 1, Qt::SolidLine},
                             Look{12, QColor(0x00, 0x00, 0x00), 1, Qt::SolidLine},
                             Look{13, QColor(0x40, 0x40, 0x40), 1, Qt::SolidLine}}) {
        QCOMPARE(lesson.line3(look.index).colour(), look.colour);
        QCOMPARE(lesson.line3(look.index).width(), look.width);
        QCOMPARE(lesson.line3(look.index).style(), look.style);
    }
    QCOMPARE(lesson.line3(10).p1(), QPointF(240, 4680));
    QCOMPARE(lesson.line3(12).p2(), QPointF(1440, 5520));
}

// The values of each row must follow the order and types of these columns, and QFETCH must ask for
// the same names and types.
void ParallelogramLessonTest::runDrawsTheParallelogram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("magA");
    QTest::addColumn<int>("magB");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("tipA");
    QTest::addColumn<QPointF>("corner"); // where both completion lines end
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QStringList>("clips");

    const QStringList narration{"v9.wav", "v10.wav"};
    // Results are cut to tenths, not rounded. The corner lies 1999.3 across and 1500 up, so its
    // distance is 2499.4, or 4.99 units, and 4.9 is expected; the angle of 36.88 becomes 36.8.
    QTest::newRow("Start 3, 4 at 90")
        << "cmdPlot" << 3 << 4 << 90.0 << QPointF(5501.2, 1860) << QPointF(7499.3, 1860) << " 4.9"
        << " 36.8" << 77.0 << narration;
    QTest::newRow("Start 6, 6 at 90")
        << "cmdPlot" << 6 << 6 << 90.0 << QPointF(5502.4, 360) << QPointF(8498.8, 360) << " 8.4"
        << " 45" << 77.0 << narration;
    // A + B points to the left: the figure still closes at the resultant's tip.
    QTest::newRow("Start 6, 2 at 150") << "cmdPlot" << 6 << 2 << 150.0 << QPointF(2903.9, 1856.6)
                                       << QPointF(3903.3, 1856.6) << " 4.3"
                                       << " 136.8" << 77.0 << narration;
    QTest::newRow("Silent 3, 4 at 90")
        << "Command5" << 3 << 4 << 90.0 << QPointF(5501.2, 1860) << QPointF(7499.3, 1860) << " 4.9"
        << " 36.8" << 8.0 << QStringList();
    // For a resultant pointing left, the figures fit an acute angle that is cut before it is taken
    // from 180: 1896.8 left and 780.7 up give 22.37, cut to 22.3, and 180 - 22.3 = 157.7. Cutting
    // last would give 157.6.
    QTest::newRow("Working 6, 2 at 165") << "Command2" << 6 << 2 << 165.0 << QPointF(2603.4, 2579.3)
                                         << QPointF(3603.2, 2579.3) << " 4.1"
                                         << " 157.7" << 0.0 << QStringList();
}

// One body serves all three buttons, because they must end in the same figure and table; only the
// time taken and the clips differ.
void ParallelogramLessonTest::runDrawsTheParallelogram()
{
    QFETCH(QString, button);
    QFETCH(int, magA);
    QFETCH(int, magB);
    QFETCH(double, angle);
    QFETCH(QPointF, tipA);
    QFETCH(QPointF, corner);
    QFETCH(QString, magnitude);
    QFETCH(QString, direction);
    QFETCH(double, seconds);
    QFETCH(QStringList, clips);

    Lesson lesson(magA, magB, angle);
    QCOMPARE(lesson.runToEnd(qPrintable(button)), seconds);
    QCOMPARE(lesson.services.clipNames(), clips);
    QCOMPARE(lesson.services.beeper.count, 2);

    // B along the axis from the origin.
    QCOMPARE(lesson.line3(0).p1(), QPointF(5500, 3360));
    // The last half unit of an arrow belongs to its head. With B = 4 the shaft ends at 7250 and
    // the head at 7500.
    QCOMPARE(lesson.line3(0).p2(), QPointF(5500 + 500 * (magB - 0.5), 3360));
    QCOMPARE(lesson.line3(7).p2(), QPointF(5500 + 500 * magB, 3360));
    // A from the origin at the table's angle, its head ending at its tip.
    QCOMPARE(lesson.line3(1).p1(), QPointF(5500, 3360));
    QCOMPARE(lesson.line3(5).p1(), lesson.line3(1).p2());
    QVERIFY(near(lesson.line3(5).p2(), tipA, 0.2));
    // The completion lines: from A's tip level to the corner, and from B's tip to it.
    QCOMPARE(lesson.line3(3).p1(), lesson.line3(5).p2());
    QVERIFY(near(lesson.line3(3).p2(), corner, 0.2));
    QCOMPARE(lesson.line3(2).p1(), lesson.line3(7).p2());
    QCOMPARE(lesson.line3(2).p2(), lesson.line3(3).p2());
    // The resultant runs from the origin to the far corner.
    QCOMPARE(lesson.line3(4).p1(), QPointF(5500, 3360));
    // The completion lines must meet in exactly one point, but the resultant's tip may lie up to 3
    // stage units from the expected corner.
    QVERIFY(near(lesson.line3(6).p2(), corner, 3));

    for (int index = 0; index <= 16; ++index)
        QCOMPARE(lesson.line3(index).visible(), index <= 7 || (index >= 9 && index <= 13));
    QCOMPARE(lesson.caption("Label3"), magnitudes({NumberText(magA), NumberText(magB), magnitude}));
    QCOMPARE(lesson.caption("Label4"), directions({NumberText(angle), "0", direction}));
}

// Stops the run just before and just after each change. The pauses of 4, 55 and 18 s add up to the
// 77 s expected of a whole narrated run.
void ParallelogramLessonTest::stepsOfTheNarratedRun()
{
    Lesson lesson(3, 4, 90);
    VirtualClock &clock = lesson.services.clock;
    lesson.press("cmdPlot");
    // A, B and their rows for 4 s; the answers are already cut down to tenths.
    QCOMPARE(lesson.window->state().answerMag, 4.9);
    QCOMPARE(lesson.window->state().answerAngle, 36.8);
    clock.advance(3.99);
    QVERIFY(!lesson.line3(2).visible() && !lesson.line3(3).visible());
    // The answers are already in the state, yet the resultant's row must stay blank until its
    // arrow appears.
    QCOMPARE(lesson.caption("Label4"), directions({" 90", "0", " "}));
    clock.advance(0.01);
    QVERIFY(lesson.line3(2).visible() && lesson.line3(3).visible());
    QVERIFY(!lesson.line3(4).visible() && !lesson.line3(6).visible());
    QCOMPARE(lesson.services.clipNames(), QStringList{"v9.wav"});
    QCOMPARE(lesson.services.played.back().at, 4.0);
    clock.advance(54.99);
    QVERIFY(!lesson.line3(4).visible());
    clock.advance(0.01);
    QVERIFY(lesson.line3(4).visible() && lesson.line3(6).visible());
    QCOMPARE(lesson.caption("Label3"), magnitudes({" 3", " 4", " 4.9"}));
    QCOMPARE(lesson.services.clipNames(), QStringList({"v9.wav", "v10.wav"}));
    // The resultant is on show, but the run still counts as running for the 18 s of the closing
    // clip.
    QCOMPARE(lesson.window->state().waitSeconds, 18.0);
    clock.advance(18);
    QVERIFY(!lesson.window->running());
}

// Both pauses last 4 s here, and the run ends in the same instant as the resultant appears, with
// no closing wait.
void ParallelogramLessonTest::silentRunShowsEachStepForFourSeconds()
{
    Lesson lesson(6, 6, 90);
    VirtualClock &clock = lesson.services.clock;
    lesson.press("Command5");
    clock.advance(4);
    QVERIFY(lesson.line3(2).visible() && !lesson.line3(4).visible());
    clock.advance(3.99);
    QVERIFY(!lesson.line3(4).visible());
    QCOMPARE(lesson.caption("Label3"), magnitudes({" 6", " 6", " "}));
    clock.advance(0.01);
    QVERIFY(lesson.line3(4).visible());
    QCOMPARE(lesson.caption("Label3"), magnitudes({" 6", " 6", " 8.4"}));
    QVERIFY(!lesson.window->running());
    QVERIFY(lesson.services.played.empty());
}

// Restarting must clear the completion lines, the resultant and its table row, whether the earlier
// run was finished or still waiting.
void ParallelogramLessonTest::aNewRunHidesThePreviousConstructionAtOnce()
{
    Lesson lesson(3, 4, 90);
    lesson.runToEnd("Command5");
    QVERIFY(lesson.line3(4).visible());
    // Start in the middle of a run, and again after one: from the first pause on, only A and B.
    lesson.press("cmdPlot");
    lesson.services.clock.advance(30);
    // The first pass interrupts a narrated run at 30 s; the second interrupts its successor after
    // only 0.5 s, with the silent button.
    for (int again = 0; again < 2; ++again) {
        lesson.press(again ? "Command5" : "cmdPlot");
        lesson.services.clock.advance(0.5);
        for (const int hidden : {2, 3, 4, 6})
            QVERIFY(!lesson.line3(hidden).visible());
        for (const int shown : {0, 1, 5, 7})
            QVERIFY(lesson.line3(shown).visible());
        QCOMPARE(lesson.caption("Label3").section("\r\n", -1), QString(" "));
        QCOMPARE(lesson.caption("Label4").section("\r\n", -1), QString(" "));
    }
    // The restarted run ends on its own time, with its own clip only.
    lesson.services.clock.advance(7.5);
    QVERIFY(!lesson.window->running());
    // The single clip comes from the run that got to 30 s, past its first clip at 4 s. The next
    // one was stopped at 0.5 s, before any clip, and the silent run plays none.
    QCOMPARE(lesson.services.clipNames(), QStringList({"v9.wav"}));
}

// The class is declared in a .cpp file, so moc's output has to be included below, under this
// file's own base name.
QTEST_MAIN(ParallelogramLessonTest)
#include "tst_parallelogramlesson.moc"

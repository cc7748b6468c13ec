/*
 * Checks the lesson that adds two opposite vectors, A to the right and B to the left, on a virtual
 * clock. A press draws both from zero at x = 6000 with 500 twips a unit; A then slides left until
 * its tail meets B's tip, drops onto B's row, and the resultant A - B appears. Command6 plays a
 * clip before and after the drop, while cndNoSound makes the same moves without sound in 5 s. The
 * tests read the lines, the three table texts and the sounds played at chosen moments.
 */
#include "lessons/OppositeDirectionLesson.h"
#include "runtime/core/NumberRules.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The table columns are compared as whole texts, so line breaks and blanks count. Their rows line
// up: the first is A's, the second B's and the third the resultant's.
const QString emptyVectors =
    QStringLiteral("   Vector\r\n   (Color)\r\n\r\n   Blue\r\n\r\n   Green\r\n\r\n   Red");
const QString emptyMagnitudes =
    QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n \r\n\r\n \r\n\r\n ");
const QString emptyDirections =
    QStringLiteral("   Direction\r\n   (Degrees)\r\n\r\n   0\r\n\r\n  180\r\n\r\n    ");

// Replaces the whole last row, blanks included, so callers pass the number with its leading space,
// as in " 0" or " 180".
QString directionsEndingIn(const QString &last)
{
    return QStringLiteral("   Direction\r\n   (Degrees)\r\n\r\n   0\r\n\r\n  180\r\n\r\n") + last;
}

// Sets the two magnitudes instead of a seed. The default pair, 10 and 1, gives a resultant of 9 to
// the right.
struct Lesson : WindowDriver<OppositeDirectionLesson>
{
    explicit Lesson(int a = 10, int b = 1) : WindowDriver(a, b) {}
};

} // namespace

class OppositeDirectionLessonTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithAnEmptyTableAndOnlyTheColumnRules();
    void runEndsWithTheResultantFromZero_data();
    void runEndsWithTheResultantFromZero();
    void narratedRunStepByStep();
    void aStaysInSightOnBsRow();
    void pressDuringARunStartsAfresh_data();
    void pressDuringARunStartsAfresh();
    void closingDuringARunStopsIt_data();
    void closingDuringARunStopsIt();
    void equalMagnitudesAreDrawnAgain();
};

void OppositeDirectionLessonTest::opensWithAnEmptyTableAndOnlyTheColumnRules()
{
    Lesson lesson;
    OppositeDirectionLesson &window = *lesson.window;

    QCOMPARE(window.objectName(), QStringLiteral("frmVector5A"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vectors in Opposite Direction"));
    QCOMPARE(lesson.caption("Label6"), QStringLiteral("Vectors In The Opposite Directions "));
    QCOMPARE(window.findChild<QPushButton *>("Command6")->text(), QStringLiteral("Start"));
    QCOMPARE(window.findChild<QPushButton *>("cndNoSound")->text(), QStringLiteral("Silent"));
    QCOMPARE(window.menuActions().size(), 1);
    QCOMPARE(window.menuActions().front()->text(), QStringLiteral("Exit"));

    QCOMPARE(lesson.caption("Label10"), emptyVectors);
    QCOMPARE(lesson.caption("Label11"), emptyMagnitudes);
    QCOMPARE(lesson.caption("Label9"), emptyDirections);

    // The -10 to 10 scale: "-10" takes the place of the first number label.
    QVERIFY(window.findChild<StageLabel *>("Label1(0)") == nullptr);
    QCOMPARE(lesson.caption("Label3"), QStringLiteral("-10"));
    // Label1(n) shows the value n - 10, so index 15 is 5. Blanks in the captions count: " 5" has
    // one in front, "10" has none.
    QCOMPARE(lesson.caption("Label1(1)"), QStringLiteral("-9"));
    QCOMPARE(lesson.caption("Label1(10)"), QStringLiteral("0"));
    QCOMPARE(lesson.caption("Label1(15)"), QStringLiteral(" 5"));
    QCOMPARE(lesson.caption("Label1(20)"), QStringLiteral("10"));

    // Line3 also holds the vectors and guide lines; before a press only 3 and 7, the upright rules
    // of the table, may be seen.
    for (int index = 0; index <= 8; ++index)
        QCOMPARE(lesson.line3(index).visible(), index == 3 || index == 7);
    QCOMPARE(lesson.line3(3).p1(), QPointF(4920, 3240));
    QCOMPARE(lesson.line3(3).p2(), QPointF(4920, 1320));
    QCOMPARE(lesson.line3(3).colour(), QColor(0x40, 0x40, 0x40));
    QCOMPARE(lesson.line3(7).p1(), QPointF(6600, 3240));
    QCOMPARE(lesson.line3(7).p2(), QPointF(6600, 1320));
    QCOMPARE(lesson.line3(7).colour(), QColor(Qt::black));
    QCOMPARE(lesson.line3(5).p1(), QPointF(6000, 6600));
    QCOMPARE(lesson.line3(5).p2(), QPointF(6000, 3360));
    QCOMPARE(lesson.line3(5).style(), Qt::DotLine);
    QCOMPARE(lesson.line3(6).style(), Qt::DashLine);
    QCOMPARE(lesson.line3(4).style(), Qt::SolidLine);
}

void OppositeDirectionLessonTest::runEndsWithTheResultantFromZero_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // This is B's tip, 6000 - 500 * B: 5500 for B = 1 and 1000 for B = 10.
    QTest::addColumn<double>("tailA"); // after the slide left
    // The arrowhead takes the last 250 twips, so the shaft ends on the zero side of the tip: 10250
    // before 10500 for +9, and 1750 before 1500 for -9.
    QTest::addColumn<double>("resultantShaftEnd");
    QTest::addColumn<double>("resultantTip");
    QTest::addColumn<QString>("magnitudes");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QStringList>("clips");

    const QStringList narration{QStringLiteral("v12.wav"), QStringLiteral("v10.wav")};
    // The last row is the size of A - B without its sign, 9 for both pairs; only the direction, 0
    // or 180, tells them apart.
    const QString aBig = QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n 10\r\n\r\n 1\r\n\r\n 9");
    const QString bBig = QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n 1\r\n\r\n 10\r\n\r\n 9");
    // The 57.2 s are 2.7 s up to the first clip, 45 s for it, 2.5 s for the drop and 7 s for the
    // closing clip. The magnitudes do not change the time.
    QTest::newRow("Start, A=10 B=1") << "Command6" << 10 << 1 << 5500.0 << 10250.0 << 10500.0
                                     << aBig << " 0" << 57.2 << narration;
    QTest::newRow("Start, A=1 B=10") << "Command6" << 1 << 10 << 1000.0 << 1750.0 << 1500.0 << bBig
                                     << " 180" << 57.2 << narration;
    QTest::newRow("Silent, A=10 B=1") << "cndNoSound" << 10 << 1 << 5500.0 << 10250.0 << 10500.0
                                      << aBig << " 0" << 5.0 << QStringList();
    QTest::newRow("Silent, A=1 B=10") << "cndNoSound" << 1 << 10 << 1000.0 << 1750.0 << 1500.0
                                      << bBig << " 180" << 5.0 << QStringList();
}

void OppositeDirectionLessonTest::runEndsWithTheResultantFromZero()
{
    QFETCH(QString, button);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(double, tailA);
    QFETCH(double, resultantShaftEnd);
    QFETCH(double, resultantTip);
    QFETCH(QString, magnitudes);
    QFETCH(QString, direction);
    QFETCH(double, seconds);
    QFETCH(QStringList, clips);

    Lesson lesson(a, b);
    lesson.press(qPrintable(button));
    // Stopping 1 ms short and then going on pins the length of the run, which a plain run to idle
    // would not show.
    lesson.services.clock.advance(seconds - 0.001);
    QVERIFY(lesson.window->running());
    lesson.services.clock.advance(0.001);
    QVERIFY(!lesson.window->running());
    QVERIFY(lesson.services.clock.idle());

    // A lies on B's row, its tail on B's tip.
    QCOMPARE(lesson.line3(0).p1(), QPointF(tailA, 4000));
    // For A = 10 and B = 1 the tip is at 5500 + 5000 = 10500, the same x as the resultant's tip:
    // with its tail on B's tip, A ends at A - B.
    QCOMPARE(lesson.line3(4).p2(), QPointF(tailA + 500 * a, 4000));
    QCOMPARE(lesson.line3(4).p1(), lesson.line3(0).p2());
    QCOMPARE(lesson.line3(6).p2(), QPointF(tailA, 4000));
    // The resultant starts at value 0 and reaches value A - B.
    QVERIFY(lesson.line3(2).visible() && lesson.line3(8).visible());
    QCOMPARE(lesson.line3(2).p1(), QPointF(6000, 5000));
    QCOMPARE(lesson.line3(2).p2(), QPointF(resultantShaftEnd, 5000));
    QCOMPARE(lesson.line3(8).p1(), QPointF(resultantShaftEnd, 5000));
    QCOMPARE(lesson.line3(8).p2(), QPointF(resultantTip, 5000));
    QVERIFY(lesson.line3(5).visible());

    QCOMPARE(lesson.caption("Label10"), emptyVectors);
    QCOMPARE(lesson.caption("Label11"), magnitudes);
    QCOMPARE(lesson.caption("Label9"), directionsEndingIn(direction));
    QCOMPARE(lesson.services.clipNames(), clips);
    QCOMPARE(lesson.services.beeper.count, 2);
}

void OppositeDirectionLessonTest::narratedRunStepByStep()
{
    Lesson lesson(10, 1);
    VirtualClock &clock = lesson.services.clock;
    lesson.press("Command6");

    // Before the first pause the problem is drawn whole and the table shows the magnitudes.
    QCOMPARE(lesson.line3(0).p1(), QPointF(6000, 3500));
    QCOMPARE(lesson.line3(0).p2(), QPointF(10750, 3500));
    QCOMPARE(lesson.line3(4).p1(), QPointF(10750, 3500));
    QCOMPARE(lesson.line3(4).p2(), QPointF(11000, 3500));
    QCOMPARE(lesson.line3(1).p1(), QPointF(6000, 4000));
    QCOMPARE(lesson.line3(1).p2(), QPointF(5750, 4000));
    QCOMPARE(lesson.line3(6).p1(), QPointF(5750, 4000));
    QCOMPARE(lesson.line3(6).p2(), QPointF(5500, 4000));
    // Shaft and head are separate lines: 0 and 4 make A, 1 and 6 make B, and 2 and 8 make the
    // resultant, which must still be hidden.
    for (const int shown : {0, 1, 3, 4, 5, 6, 7})
        QVERIFY2(lesson.line3(shown).visible(), qPrintable(QString::number(shown)));
    QVERIFY(!lesson.line3(2).visible() && !lesson.line3(8).visible());
    QCOMPARE(lesson.caption("Label11"),
             QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n 10\r\n\r\n 1\r\n\r\n "));
    QCOMPARE(lesson.caption("Label9"), emptyDirections);
    QCOMPARE(lesson.services.beeper.count, 2);

    // One 0.1 s pause, then 12 of the 25 frames of the slide left: 20 twips a frame for B = 1.
    clock.advance(1.3);
    // A covers 500 * B twips in 25 frames, so a larger B means longer steps and not more time.
    // After 12 frames the tail is at 5760.
    QCOMPARE(lesson.line3(0).p1(), QPointF(6000 - 12 * 20, 3500));
    QCOMPARE(lesson.line3(4).p1(), lesson.line3(0).p2());
    QCOMPARE(lesson.line3(4).p2().x() - lesson.line3(4).p1().x(), 250.0);

    // Slide left done at 2.6 s, one more pause, then the long narration on A's first row.
    clock.advance(1.4);
    QCOMPARE(lesson.services.clipNames(), QStringList{QStringLiteral("v12.wav")});
    // The clip is due at 0.1 + 25 * 0.1 + 0.1 = 2.7 s, exactly where 1.3 + 1.4 has brought the
    // clock.
    QCOMPARE(lesson.services.played.back().at, 2.7);
    clock.advance(45 - 0.001);
    QCOMPARE(lesson.line3(0).p1(), QPointF(5500, 3500));
    QCOMPARE(lesson.caption("Label9"), emptyDirections);

    // Slide down, 20 twips a frame, then the resultant and the final table.
    clock.advance(0.001 + 1.3);
    // The rows are 500 twips apart for any pair, hence 20 a frame. The drop starts from 47.7 s, so
    // 49 s has seen 13 frames and y is 3760.
    QCOMPARE(lesson.line3(0).p1(), QPointF(5500, 3500 + 13 * 20));
    QCOMPARE(lesson.line3(4).p1(), lesson.line3(0).p2());
    QVERIFY(!lesson.line3(2).visible());
    clock.advance(1.2);
    QCOMPARE(lesson.line3(0).p1(), QPointF(5500, 4000));
    QVERIFY(lesson.line3(2).visible() && lesson.line3(8).visible());
    QCOMPARE(lesson.caption("Label9"), directionsEndingIn(QStringLiteral(" 0")));
    QCOMPARE(lesson.services.clipNames(),
             (QStringList{QStringLiteral("v12.wav"), QStringLiteral("v10.wav")}));
    QCOMPARE(lesson.services.played.back().at, 50.2);
    QVERIFY(lesson.window->running());
}

// Reads pixels, because visible() is also true for a line covered by another. This is the test
// that notices a change in the order of drawing.
void OppositeDirectionLessonTest::aStaysInSightOnBsRow()
{
    Lesson lesson(3, 7);
    lesson.window->resize(792, 519);
    lesson.window->show();
    lesson.press("cndNoSound");
    lesson.services.clock.runUntilIdle();

    // A (values -7 to -4) lies over the left part of B (values -7 to 0) on row 4000.
    Stage &stage = lesson.window->stage();
    const QImage picture = stage.grab().toImage();
    const auto colourAt = [&](double x) {
        return QColor(picture.pixel(stage.toPixels(QPointF(x, 4000)).toPoint()));
    };
    // x = 3000 is value -6, where both vectors lie, so blue means that A is on top. x = 5000 is
    // value -2, beyond A's tip at 4000, which leaves B's green.
    QCOMPARE(colourAt(3000), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(colourAt(5000), QColor(0x00, 0xFF, 0x00));
}

void OppositeDirectionLessonTest::pressDuringARunStartsAfresh_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("pressAt");
    QTest::addColumn<bool>("resultantShown"); // by the first run when the second press comes
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QStringList>("clips");

    const QString v10 = QStringLiteral("v10.wav");
    const QString v12 = QStringLiteral("v12.wav");
    // At 49 s A is half-way down onto B's row; at 52 s the closing narration plays.
    QTest::newRow("Start, sliding down")
        << "Command6" << 49.0 << false << 57.2 << QStringList{v12, v12, v10};
    // The lists hold the clips of both runs in order. By 49 s the first has played v12, at 2.7 s,
    // but not v10, due at 50.2 s; a silent second run adds none.
    QTest::newRow("Silent, sliding down")
        << "cndNoSound" << 49.0 << false << 5.0 << QStringList{v12};
    QTest::newRow("Start, closing narration")
        << "Command6" << 52.0 << true << 57.2 << QStringList{v12, v10, v12, v10};
    QTest::newRow("Silent, closing narration")
        << "cndNoSound" << 52.0 << true << 5.0 << QStringList{v12, v10};
}

void OppositeDirectionLessonTest::pressDuringARunStartsAfresh()
{
    QFETCH(QString, second);
    QFETCH(double, pressAt);
    QFETCH(bool, resultantShown);
    QFETCH(double, seconds);
    QFETCH(QStringList, clips);

    Lesson lesson(10, 1);
    VirtualClock &clock = lesson.services.clock;
    lesson.press("Command6");
    clock.advance(pressAt);
    QVERIFY(lesson.window->running());
    // Makes sure that A has already begun to drop; otherwise finding it on row 3500 after the
    // press would prove nothing.
    QVERIFY(lesson.line3(0).y1() > 3500.0);
    QCOMPARE(lesson.line3(2).visible(), resultantShown);
    QCOMPARE(lesson.caption("Label9") == emptyDirections, !resultantShown);

    lesson.press(qPrintable(second));
    // The expected places are worked out from these magnitudes and not from 10 and 1, so the
    // checks hold for whatever pair the second press picked.
    const LessonState &state = lesson.window->state();
    QCOMPARE(lesson.line3(0).p1(), QPointF(6000, 3500));
    QCOMPARE(lesson.line3(4).p2(), QPointF(6000 + 500 * state.magA, 3500));
    QCOMPARE(lesson.line3(6).p2(), QPointF(6000 - 500 * state.magB, 4000));
    QVERIFY(!lesson.line3(2).visible() && !lesson.line3(8).visible());
    QCOMPARE(lesson.caption("Label9"), emptyDirections);

    clock.runUntilIdle();
    // A timer left from the first run would keep the clock going to 57.2 s. The silent rows notice
    // this, as they must end earlier, at 54 s and 57 s.
    QCOMPARE(clock.now(), pressAt + seconds);
    // The first run never came back: it played nothing more after the second press.
    QCOMPARE(lesson.services.clipNames(), clips);
    QCOMPARE(lesson.line3(0).y1(), 4000.0);
    QCOMPARE(lesson.line3(8).p2().x(), 6000 + 500 * (state.magA - state.magB));
    QCOMPARE(lesson.caption("Label9"),
             directionsEndingIn(NumberText(state.magA > state.magB ? 0 : 180)));
}

void OppositeDirectionLessonTest::closingDuringARunStopsIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("closeAt");

    // The moments fall in different waits: the slide left lasts from 0.1 to 2.6 s, the long clip
    // from 2.7 to 47.7 s, and the silent run ends at 5 s.
    QTest::newRow("Start, sliding") << "Command6" << 1.0;
    QTest::newRow("Start, narrating") << "Command6" << 10.0;
    QTest::newRow("Silent, dropping") << "cndNoSound" << 3.5;
}

void OppositeDirectionLessonTest::closingDuringARunStopsIt()
{
    QFETCH(QString, button);
    QFETCH(double, closeAt);

    Lesson lesson;
    lesson.press(qPrintable(button));
    lesson.services.clock.advance(closeAt);
    const auto playedBefore = lesson.services.played.size();

    // release() gives the window up without deleting it, because closing has to do that here. The
    // QPointer turns null once the window is gone.
    QPointer<OppositeDirectionLesson> closing = lesson.window.release();
    closing->close();
    // No event loop is running, so a deletion that was put off until later has to be carried out
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing.isNull());

    // Nothing of the run is left to call back into the deleted window.
    QVERIFY(lesson.services.clock.idle());
    lesson.services.clock.advance(120);
    QCOMPARE(lesson.services.played.size(), playedBefore);
}

// Equal magnitudes leave nothing to draw: the first pick is thrown away and the second used.
void OppositeDirectionLessonTest::equalMagnitudesAreDrawnAgain()
{
    // The seed must give an equal pair first and an unequal one next; the helper also returns that
    // second pair, which serves as the expected result.
    const EqualFirstPick pick = equalFirstPick(10, 4);
    QVERIFY(pick.secondA != pick.secondB);
    WindowDriver<OppositeDirectionLesson> lesson(Seed{pick.seed});
    lesson.press("cndNoSound");
    // Two pairs at one beep a magnitude make 4, counted before the clock moves, so the second pick
    // belongs to the press itself.
    QCOMPARE(lesson.services.beeper.count, 4);
    QCOMPARE(lesson.window->state().magA, double(pick.secondA));
    QCOMPARE(lesson.window->state().magB, double(pick.secondB));
    QCOMPARE(lesson.line3(4).p2(), QPointF(6000 + 500 * pick.secondA, 3500));
    QCOMPARE(lesson.line3(6).p2(), QPointF(6000 - 500 * pick.secondB, 4000));

    lesson.services.clock.runUntilIdle();
    QCOMPARE(lesson.services.beeper.count, 4);
    QCOMPARE(lesson.caption("Label11"), QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n %1\r\n\r\n "
                                                       "%2\r\n\r\n %3")
                                            .arg(pick.secondA)
                                            .arg(pick.secondB)
                                            .arg(std::abs(pick.secondA - pick.secondB)));
    // The sign is kept here, unlike in the table's last row: when A is the smaller, the tip lies
    // to the left of 6000.
    QCOMPARE(lesson.line3(8).p2().x(), 6000.0 + 500 * (pick.secondA - pick.secondB));
}

// QTEST_MAIN supplies main() and the application object that widgets need. The moc output included
// after it has to follow the class definition.
QTEST_MAIN(OppositeDirectionLessonTest)
#include "tst_oppositedirectionlesson.moc"

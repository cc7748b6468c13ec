/*
 * Drives the window that sets problems on two vectors pointing in opposite directions, and checks
 * what a student sees from opening it to closing it in mid-run. A virtual clock replaces real
 * time, so narration and animation advance only when a test moves the clock, and a change can be
 * pinned to a millisecond. A test goes through the same path as a student: New Problem, narration,
 * an answer typed in the first two boxes, Check Answer, grades, animation. The order matters,
 * because Check Answer stays disabled until the narration has ended.
 */
#include "selftests/OppositeDirectionTest.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The row under the heading is A's magnitude, the next B's and the last the resultant's. Here all
// three hold a single space; with 7 and 3 they become " 7", " 3" and, once the check's animation
// has ended, " 4".
const QString emptyMagnitudes =
    QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n \r\n\r\n \r\n\r\n ");
// The two given directions, 0 and 180, are there from the start, since they are the same in every
// problem. Only the resultant's row at the end is blank, and it is filled when the check's
// animation ends.
const QString emptyDirections =
    QStringLiteral("   Direction\r\n   (Degrees)\r\n\r\n   0\r\n\r\n  180\r\n\r\n    ");

// With the default magnitudes 7 and 3 the resultant is 4 at 0 degrees, which is why several tests
// below simply type "4" and "0".
struct SelfTest : WindowDriver<OppositeDirectionTest>
{
    explicit SelfTest(int a = 7, int b = 3) : WindowDriver(a, b) {}

    // Running the clock until nothing is pending skips the narration and leaves the window waiting
    // for an answer. It has to come before answer(), because click() on a disabled button does
    // nothing.
    void showProblem()
    {
        button("Command6")->click();
        services.clock.runUntilIdle();
    }
    // Leaves the clock where it is, so on return the grades are showing but the animation has yet
    // to run. A caller that wants the drawn solution must advance the clock itself.
    void answer(const QString &magnitude, const QString &angle)
    {
        box(1)->setText(magnitude);
        box(2)->setText(angle);
        button("cmdCheckAns")->click();
    }
    // Text1 to Text6: empty / enabled as given, one character a box.
    QString boxes()
    {
        // Boxes 1 and 2 take the student's magnitude and angle, 3 and 4 show the right ones, 5 and
        // 6 the percent errors. So "EEdddd" means the window is waiting for an answer, and
        // "dddddd" that it accepts none.
        QString states;
        for (int number = 1; number <= 6; ++number)
            states += box(number)->isEnabled() ? QLatin1Char('E') : QLatin1Char('d');
        return states;
    }
};

} // namespace

// Each test builds its own window, clock and services, so no problem, beep count or played clip
// carries over from one test or data row to the next.
class OppositeDirectionSelfTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFresh();
    void newProblemThenCheckAnswer();
    void grades_data();
    void grades();
    void theStudentsAnswerIsShownAndExplained_data();
    void theStudentsAnswerIsShownAndExplained();
    void newProblemDuringItsClipStartsOver();
    void newProblemDuringTheCheckCancelsIt();
    void closingDuringARunStopsIt_data();
    void closingDuringARunStopsIt();
    void equalMagnitudesAreDrawnAgain();
};

void OppositeDirectionSelfTest::opensFresh()
{
    SelfTest test;
    OppositeDirectionTest &window = *test.window;

    QCOMPARE(window.objectName(), QStringLiteral("frmVector5AT"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Testing Vectors In Opposite Directions"));
    QCOMPARE(test.caption("Label6"),
             QStringLiteral("Vectors In The Opposite Directions Self Test"));
    QStringList menus;
    for (const QAction *action : window.menuActions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("Directions"), QStringLiteral("Exit")}));

    QVERIFY(test.button("Command6")->isEnabled());
    QVERIFY(!test.button("cmdCheckAns")->isEnabled());
    QVERIFY(test.button("cndNoSound")->isHidden());
    QCOMPARE(test.boxes(), QStringLiteral("dddddd"));
    for (int number = 1; number <= 6; ++number)
        QVERIFY(test.box(number)->text().isEmpty());

    QCOMPARE(test.caption("Label11"), emptyMagnitudes);
    QCOMPARE(test.caption("Label9"), emptyDirections);
    QCOMPARE(test.caption("Label3"), QStringLiteral("-10"));
    QCOMPARE(test.caption("Label1(15)"), QStringLiteral(" 5"));
    // Of the nine lines only 3 and 7 show in a fresh window; the vectors and the resultant stay
    // hidden until there is a problem to draw.
    for (int index = 0; index <= 8; ++index)
        QCOMPARE(test.line3(index).visible(), index == 3 || index == 7);
    QCOMPARE(test.line3(3).p1(), QPointF(1800, 2520));
    QCOMPARE(test.line3(3).colour(), QColor(0x40, 0x40, 0x40));
    QCOMPARE(test.line3(7).p2(), QPointF(3480, 600));
    // The dash style is already set on this line although it is still hidden.
    QCOMPARE(test.line3(6).style(), Qt::DashLine);
}

void OppositeDirectionSelfTest::newProblemThenCheckAnswer()
{
    SelfTest test(7, 3);
    VirtualClock &clock = test.services.clock;
    test.window->show();
    QVERIFY(QTest::qWaitForWindowActive(test.window.get()));

    // The narration comes first; until it ends the window still looks fresh.
    test.button("Command6")->click();
    // The narration lasts 8 s. Stopping a millisecond short and then adding that millisecond shows
    // that the buttons, beeps and arrows all change at its end and not before.
    clock.advance(8 - 0.001);
    QVERIFY(test.button("Command6")->isEnabled());
    QVERIFY(!test.button("cmdCheckAns")->isEnabled());
    QCOMPARE(test.services.beeper.count, 0);
    QVERIFY(!test.line3(0).visible());

    clock.advance(0.001);
    QVERIFY(!test.window->running());
    QCOMPARE(test.services.clipNames(), QStringList{QStringLiteral("v16.wav")});
    QCOMPARE(test.services.played.front().at, 0.0);
    QCOMPARE(test.services.beeper.count, 2);
    QVERIFY(!test.button("Command6")->isEnabled());
    QVERIFY(test.button("cmdCheckAns")->isEnabled());
    // The problem is now open: only the two answer boxes accept typing, and the focus is already
    // in the first, so the student can type at once.
    QCOMPARE(test.boxes(), QStringLiteral("EEdddd"));
    QCOMPARE(test.window->focusWidget(), test.box(1));
    QCOMPARE(test.line3(0).p2(), QPointF(6000 + 500 * 6.5, 3500));
    QCOMPARE(test.line3(6).p2(), QPointF(6000 - 500 * 3, 4000));
    QVERIFY(test.line3(0).visible() && test.line3(6).visible() && test.line3(5).visible());
    QVERIFY(!test.line3(2).visible() && !test.line3(8).visible());
    QCOMPARE(test.caption("Label11"),
             QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n 7\r\n\r\n 3\r\n\r\n "));

    // The grades show at once; the solution is then animated for 5.1 s.
    test.answer(QStringLiteral("4"), QStringLiteral("0"));
    // New Problem is enabled again as soon as the animation starts, so a student can interrupt it;
    // newProblemDuringTheCheckCancelsIt covers that case.
    QVERIFY(test.button("Command6")->isEnabled());
    QVERIFY(!test.button("cmdCheckAns")->isEnabled());
    QCOMPARE(test.boxes(), QStringLiteral("dddddd"));
    QCOMPARE(test.box(1)->text(), QStringLiteral("4"));
    QCOMPARE(test.box(2)->text(), QStringLiteral("0"));
    QCOMPARE(test.box(3)->text(), QStringLiteral(" 4"));
    QCOMPARE(test.box(4)->text(), QStringLiteral(" 0"));
    // Box 4 already gives the right direction, but the table on the stage holds it back until the
    // animation has ended.
    QCOMPARE(test.caption("Label9"), emptyDirections);

    clock.advance(5.1 - 0.001);
    QVERIFY(test.window->running());
    QVERIFY(!test.line3(2).visible());
    clock.advance(0.001);
    QVERIFY(!test.window->running());
    // A has slid until its tail is on B's tip, at x = 4500 on B's row. Its own tip is then at 4500
    // + 3500 = 8000, which is where the resultant, 4 units long from 6000, ends too.
    QCOMPARE(test.line3(0).p1(), QPointF(4500, 4000));
    QCOMPARE(test.line3(4).p2(), QPointF(8000, 4000));
    QVERIFY(test.line3(2).visible() && test.line3(8).visible());
    QCOMPARE(test.line3(2).p1(), QPointF(6000, 5000));
    QCOMPARE(test.line3(8).p2(), QPointF(8000, 5000));
    QCOMPARE(test.caption("Label11"),
             QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n 7\r\n\r\n 3\r\n\r\n 4"));
    QCOMPARE(test.caption("Label9"),
             QStringLiteral("   Direction\r\n   (Degrees)\r\n\r\n   0\r\n\r\n  180\r\n\r\n 0"));
    QCOMPARE(test.services.clipNames(), QStringList{QStringLiteral("v16.wav")});

    // The next problem takes the solution away.
    test.button("Command6")->click();
    clock.runUntilIdle();
    QVERIFY(!test.line3(2).visible() && !test.line3(8).visible());
    QCOMPARE(test.caption("Label9"), emptyDirections);
    QCOMPARE(test.boxes(), QStringLiteral("EEdddd"));
}

void OppositeDirectionSelfTest::grades_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("answerMag");
    QTest::addColumn<QString>("answerAngle");
    QTest::addColumn<QString>("magError");
    QTest::addColumn<QString>("angleError");

    // The magnitude's error is (right - typed) / right in percent, so too large an answer is
    // negative: (4 - 5) / 4 gives -25 and (4 - 3) / 4 gives 25. Figures that are not negative
    // carry a leading space where the minus sign would stand.
    QTest::newRow("7-3, exact") << 7 << 3 << "4"
                                << "0"
                                << " 4"
                                << " 0"
                                << " 0"
                                << " 0";
    QTest::newRow("7-3, too large") << 7 << 3 << "5"
                                    << "0"
                                    << " 4"
                                    << " 0"
                                    << "-25"
                                    << " 0";
    QTest::newRow("7-3, too small") << 7 << 3 << "3"
                                    << "0"
                                    << " 4"
                                    << " 0"
                                    << " 25"
                                    << " 0";
    QTest::newRow("3-7, 180") << 3 << 7 << "4"
                              << "180"
                              << " 4"
                              << " 180"
                              << " 0"
                              << " 0";
    // The angle is compared as a number, so "180.0" has no error, while its box keeps the text as
    // typed.
    QTest::newRow("3-7, 180.0") << 3 << 7 << "4"
                                << "180.0"
                                << " 4"
                                << " 180"
                                << " 0"
                                << " 0";
    QTest::newRow("3-7, 0") << 3 << 7 << "4"
                            << "0"
                            << " 4"
                            << " 180"
                            << " 0"
                            << " 100";
    // Though -180 points the same way as 180, it is graded as a wrong angle. Its error is 100, the
    // same as for 0, and not the 200 that the magnitude's formula would give.
    QTest::newRow("3-7, -180") << 3 << 7 << "4"
                               << "-180"
                               << " 4"
                               << " 180"
                               << " 0"
                               << " 100";
    // Errors are rounded down to a tenth, not to the nearest or towards zero: (3 - 2) / 3 is 33.33
    // and becomes 33.3, while the next row's -33.33 becomes -33.4.
    QTest::newRow("3-6, rounds down") << 3 << 6 << "2"
                                      << "180"
                                      << " 3"
                                      << " 180"
                                      << " 33.3"
                                      << " 0";
    QTest::newRow("3-6, negative rounds down") << 3 << 6 << "4"
                                               << "180"
                                               << " 3"
                                               << " 180"
                                               << "-33.4"
                                               << " 0";
    // Text that is not a number counts as 0. The magnitude is therefore 100 % short, but the angle
    // comes out right, because 0 happens to be the direction of 7 - 3.
    QTest::newRow("letters") << 7 << 3 << "four"
                             << "zero"
                             << " 4"
                             << " 0"
                             << " 100"
                             << " 0";
    // Blanks count as 0 as well, and here the right angle is 180, so both errors are 100.
    QTest::newRow("spaces") << 3 << 7 << "  "
                            << " "
                            << " 4"
                            << " 180"
                            << " 100"
                            << " 100";
}

void OppositeDirectionSelfTest::grades()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, magnitude);
    QFETCH(QString, angle);
    QFETCH(QString, answerMag);
    QFETCH(QString, answerAngle);
    QFETCH(QString, magError);
    QFETCH(QString, angleError);

    SelfTest test(a, b);
    test.showProblem();
    test.answer(magnitude, angle);

    // The clock has not moved since the click, so the grades below are shown while the animation
    // is still under way.
    QVERIFY(test.window->running());
    QCOMPARE(test.box(1)->text(), magnitude);
    QCOMPARE(test.box(2)->text(), angle);
    QCOMPARE(test.box(3)->text(), answerMag);
    QCOMPARE(test.box(4)->text(), answerAngle);
    QCOMPARE(test.box(5)->text(), magError);
    QCOMPARE(test.box(6)->text(), angleError);
}

// The student's arrow starts at the scale's zero on its own row under the resultant and points
// the way the student typed; the likely mistake is named, and the next problem clears both.
void OppositeDirectionSelfTest::theStudentsAnswerIsShownAndExplained_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("tipOffset"); // from zero along the row; 0 when nothing is drawn
    QTest::addColumn<QString>("feedback");
    // The offset is the typed magnitude times 500, positive to the right: 4 at 0 degrees gives
    // 2000, and 4 at 180 gives -2000.
    QTest::newRow("right, to the right") << 7 << 3 << "4"
                                         << "0" << 2000.0 << "Correct.";
    QTest::newRow("right, to the left") << 3 << 7 << "4"
                                        << "180" << -2000.0 << "Correct.";
    QTest::newRow("reversed") << 3 << 7 << "4"
                              << "0" << 2000.0
                              << "Your direction is the supplement of the right one: check which "
                                 "side of the vertical the resultant points to.";
    QTest::newRow("sum") << 7 << 3 << "10"
                         << "0" << 5000.0
                         << "You added the magnitudes; for opposite directions take their "
                            "difference.";
    // A magnitude of 0 has no length to draw, so the arrow must stay hidden while the feedback
    // still appears.
    QTest::newRow("zero") << 7 << 3 << "0"
                          << "0" << 0.0 << "Your magnitude is 100 % short of Red's.";
    // The arrow follows the direction typed, so it points left like a right answer, although the
    // grade counts the angle as wrong. The feedback has to explain that difference.
    QTest::newRow("-180 for 180") << 3 << 7 << "4"
                                  << "-180" << -2000.0
                                  << "-180° points the same way as 180°, but this test grades the "
                                     "angle as typed: enter 180.";
}

void OppositeDirectionSelfTest::theStudentsAnswerIsShownAndExplained()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, magnitude);
    QFETCH(QString, angle);
    QFETCH(double, tipOffset);
    QFETCH(QString, feedback);
    SelfTest test(a, b);
    test.showProblem();
    test.answer(magnitude, angle);
    test.services.clock.runUntilIdle();

    const QPointF tail = OppositeDirectionScene::studentArrowTail();
    QCOMPARE(test.feedback(), feedback);
    QCOMPARE(test.studentArrow().visible(), tipOffset != 0);
    if (tipOffset != 0) {
        QCOMPARE(test.studentArrow().p1(), tail);
        // The tip is allowed to be 3 stage units off, less than a hundredth of one unit of
        // magnitude.
        QVERIFY(std::abs(test.studentArrow().x2() - (tail.x() + tipOffset)) <= 3);
        QVERIFY(std::abs(test.studentArrow().y2() - tail.y()) <= 3);
        // The y coordinate grows downwards, so a larger y puts the arrow below the resultant's
        // row.
        QVERIFY(tail.y() > OppositeDirectionScene::rowResultant);
    }
    // The clock is not advanced after this press: the arrow and feedback must go at once, not when
    // the new narration ends.
    test.button("Command6")->click();
    QVERIFY(!test.studentArrow().visible());
    QCOMPARE(test.feedback(), QString());
}

void OppositeDirectionSelfTest::newProblemDuringItsClipStartsOver()
{
    SelfTest test;
    VirtualClock &clock = test.services.clock;
    test.button("Command6")->click();
    clock.advance(5);
    test.button("Command6")->click();

    // The second press came at 5 s, so its narration ends at 13 s. The first would have ended at 8
    // s, inside this stretch, so a button still disabled at 12.999 s shows that the first run was
    // dropped.
    clock.advance(8 - 0.001);
    QVERIFY(!test.button("cmdCheckAns")->isEnabled());
    clock.advance(0.001);
    QVERIFY(test.button("cmdCheckAns")->isEnabled());
    QVERIFY(clock.idle());
    // The first press never got as far as its pick.
    QCOMPARE(test.services.beeper.count, 2);
    QCOMPARE(test.services.played.size(), std::size_t(2));
    QCOMPARE(test.services.played.back().at, 5.0);
}

void OppositeDirectionSelfTest::newProblemDuringTheCheckCancelsIt()
{
    SelfTest test;
    VirtualClock &clock = test.services.clock;
    test.showProblem();
    test.answer(QStringLiteral("4"), QStringLiteral("0"));
    // With B at 3, A's tail slides from x = 6000 towards 4500. After one second it must have left
    // 6000, or the comparison after the interruption would prove nothing.
    clock.advance(1.0);
    const QPointF tailA = test.line3(0).p1();
    QVERIFY(tailA.x() < 6000);

    test.button("Command6")->click();
    // The check began at 8 s and would have ended at 13.1 s. The new press came at 9 s, so at 15 s
    // its narration still has 2 s to go and nothing of the new problem has been drawn.
    clock.advance(6); // past the moment the check would have shown the resultant
    // The check was cancelled where it stood: A has not moved on, no resultant came.
    QCOMPARE(test.line3(0).p1(), tailA);
    QVERIFY(!test.line3(2).visible());
    QCOMPARE(test.services.played.back().at, 9.0);

    clock.runUntilIdle();
    // The second problem's magnitudes are not fixed by the test, so A's expected tip is worked out
    // from the window's own state.
    const LessonState &state = test.window->state();
    QCOMPARE(test.line3(0).p1(), QPointF(6000, 3500));
    QCOMPARE(test.line3(4).p2(), QPointF(6000 + 500 * state.magA, 3500));
    QVERIFY(!test.button("Command6")->isEnabled());
    QVERIFY(test.button("cmdCheckAns")->isEnabled());
    QCOMPARE(test.boxes(), QStringLiteral("EEdddd"));
    for (int number = 1; number <= 6; ++number)
        QVERIFY(test.box(number)->text().isEmpty());
    QCOMPARE(test.caption("Label9"), emptyDirections);
}

void OppositeDirectionSelfTest::closingDuringARunStopsIt_data()
{
    QTest::addColumn<bool>("checking");
    QTest::addColumn<double>("closeAt");

    // Both moments fall inside their runs: 4 s of the 8 s narration, and 3 s of the 5.1 s
    // animation.
    QTest::newRow("New Problem's narration") << false << 4.0;
    QTest::newRow("Check Answer's animation") << true << 3.0;
}

void OppositeDirectionSelfTest::closingDuringARunStopsIt()
{
    QFETCH(bool, checking);
    QFETCH(double, closeAt);

    SelfTest test;
    if (checking) {
        test.showProblem();
        test.answer(QStringLiteral("4"), QStringLiteral("0"));
    } else {
        test.button("Command6")->click();
    }
    test.services.clock.advance(closeAt);
    QVERIFY(test.window->running());
    const int beeps = test.services.beeper.count;

    // The window deletes itself once closed, so the driver has to give up ownership first, or it
    // would be deleted twice. The QPointer turns null when the window is destroyed, which the test
    // checks.
    QPointer<OppositeDirectionTest> closing = test.window.release();
    closing->close();
    // A deferred delete normally waits for the event loop, which is not running here, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing.isNull());

    // Nothing may be left on the clock for a window that is gone. Advancing a further minute, well
    // past the end of either run, confirms that no late step beeps.
    QVERIFY(test.services.clock.idle());
    test.services.clock.advance(60);
    QCOMPARE(test.services.beeper.count, beeps);
}

// Equal magnitudes leave nothing to draw: the first pick is thrown away and the second used.
void OppositeDirectionSelfTest::equalMagnitudesAreDrawnAgain()
{
    const EqualFirstPick pick = equalFirstPick(10, 4);
    // If the second pair were equal too, it would be thrown away as well, and the four beeps and
    // the expected magnitudes below would not hold.
    QVERIFY(pick.secondA != pick.secondB);
    WindowDriver<OppositeDirectionTest> test(Seed{pick.seed});
    test.button("Command6")->click();
    test.services.clock.runUntilIdle();
    // Two beeps for the pick thrown away and two for the one used.
    QCOMPARE(test.services.beeper.count, 4);
    QCOMPARE(test.window->state().magA, double(pick.secondA));
    QCOMPARE(test.window->state().magB, double(pick.secondB));
    QCOMPARE(test.caption("Label11"),
             QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n %1\r\n\r\n %2\r\n\r\n ")
                 .arg(pick.secondA)
                 .arg(pick.secondB));
    QCOMPARE(test.line3(4).p2(), QPointF(6000 + 500 * pick.secondA, 3500));
    QCOMPARE(test.line3(6).p2(), QPointF(6000 - 500 * pick.secondB, 4000));
}

QTEST_MAIN(OppositeDirectionSelfTest)
#include "tst_oppositedirectiontest.moc"

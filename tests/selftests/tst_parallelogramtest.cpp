/*
 * Drives the ParallelogramTest window through fixed problems and compares its captions, boxes,
 * lines and sounds with known results. A test builds a Fixture with two magnitudes and an angle,
 * runs the new problem, then enters an answer and lets the reveal play out. Time passes through
 * f.services.clock, so a test can stop partway through a reveal and look at the half-drawn figure.
 * The order matters: the check button and the first two boxes open once a new problem has run, and
 * lock again when an answer is checked.
 */
#include "selftests/ParallelogramTest.h"
#include "support/AngleDriver.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The inherited driver supplies the clock, the button presses and the box texts; this type adds
// the window under test and the name of its check button.
struct Fixture : AngleSelfTest<ParallelogramTest>
{
    // The last argument must match the object name of the check button, which is cmdCheckAns in
    // this window.
    Fixture(int magA, int magB, double angle) : AngleSelfTest(magA, magB, angle, "cmdCheckAns") {}
};

} // namespace

class ParallelogramTestTest : public QObject
{
    Q_OBJECT

private slots:
    // Follows one window from opening, through a new problem and a check, to a second problem. The
    // steps build on each other, so one put in between changes what the later comparisons see.
    void movesThroughItsThreeStates()
    {
        Fixture f(6, 6, 90);
        QCOMPARE(f.window->objectName(), QString("frmVector1T"));
        QCOMPARE(f.window->windowTitle(), QString("Testing Vectors at An Angle"));
        QCOMPARE(f.caption("Label6"), QString("Parallelogram Method Self Test"));
        QCOMPARE(f.caption("Label13"), QString("Measured"));
        QCOMPARE(f.caption("Label9"), QString("Angle"));
        QVERIFY(f.button("cmdWorking")->isHidden());
        QCOMPARE(f.window->menuActions().size(), 2);
        QCOMPARE(f.window->menuActions().front()->text(), QString("Directions"));
        QCOMPARE(f.states(), QString("N-------"));
        QCOMPARE(f.caption("Label4"),
                 QString("Direction\r\n(Degrees)\r\n\r\n 90\r\n\r\n0\r\n\r\n0"));
        QVERIFY(f.line3(2).visible() && f.line3(6).visible() && !f.line3(4).visible());

        // The value returned is the time the run took on the test's clock, 8 seconds for a new
        // problem and 3 for a check.
        QCOMPARE(f.runToEnd("cmdNew"), 8.0);
        QCOMPARE(f.services.clipNames(), QStringList{"v16.wav"});
        QCOMPARE(f.services.beeper.count, 2);
        QCOMPARE(f.states(), QString("-Cee----"));
        QCOMPARE(f.window->focusWidget(), f.box(1));
        QCOMPARE(f.caption("Label3"),
                 QString("Magnitude\r\n(Relative)\r\n\r\n 6\r\n\r\n 6\r\n\r\n "));
        QCOMPARE(f.caption("Label4"),
                 QString("Direction\r\n(Degrees)\r\n\r\n 90\r\n\r\n0\r\n\r\n "));
        for (int index = 0; index <= 16; ++index) {
            const bool shown =
                index == 0 || index == 1 || index == 5 || index == 7 || (index >= 9 && index <= 13);
            QCOMPARE(f.line3(index).visible(), shown);
        }
        // The answers are ready, cut to tenths, and the hidden figure already closes.
        QCOMPARE(f.window->state().answerMag, 8.4);
        QCOMPARE(f.window->state().answerAngle, 45.0);
        QVERIFY(near(f.line3(3).p2(), QPointF(8498.8, 360), 0.2));

        // The exact magnitude is 6 times the square root of 2, 8.485, cut to 8.4. The errors are
        // (8.4 - 8) / 8.4 = 4.76 %, shown as 4.7, and (45 - 50) / 45 = -11.11 %, shown as -11.2:
        // tenths are cut downwards, so a negative error moves away from zero.
        QCOMPARE(f.check("8", "50"), 3.0);
        QCOMPARE(f.states(), QString("N-------"));
        QCOMPARE(f.texts(), QStringList({"8", "50", " 8.4", "45", " 4.7", "-11.2"}));
        QCOMPARE(f.lastRow("Label3"), QString(" 8.4"));
        QCOMPARE(f.lastRow("Label4"), QString(" 45"));
        for (const int shown : {2, 3, 4, 6})
            QVERIFY(f.line3(shown).visible());
        // Still the one clip from the new problem: a check plays none.
        QCOMPARE(f.services.clipNames(), QStringList{"v16.wav"});

        // Nothing grades the boxes again until the next problem, which clears them.
        QVERIFY(!f.button("cmdCheckAns")->isEnabled());
        f.newProblem();
        QCOMPARE(f.states(), QString("-Cee----"));
        QCOMPARE(f.texts(), QStringList({"", "", "", "", "", ""}));
        QVERIFY(!f.line3(4).visible() && !f.line3(2).visible());
    }

    void revealsTheFigureOneSecondApart()
    {
        Fixture f(3, 4, 90);
        f.newProblem();
        f.box(1)->setText("4");
        f.box(2)->setText("30");
        // Unlike check, pressCheck leaves the clock where it is, so the test can step through the
        // reveal itself.
        f.pressCheck();
        QCOMPARE(f.states(), QString("N-------"));
        f.services.clock.advance(0.99);
        QVERIFY(!f.line3(2).visible() && !f.line3(3).visible());
        f.services.clock.advance(0.01);
        QVERIFY(f.line3(2).visible() && f.line3(3).visible() && !f.line3(4).visible());
        f.services.clock.advance(1);
        QVERIFY(f.line3(4).visible() && f.line3(6).visible());
        // The boxes were locked at the press: what they held then is graded, once the figure
        // is complete.
        QVERIFY(f.box(5)->text().isEmpty());
        // The third second draws nothing new; it fills Text3 to Text6 and ends the run.
        f.services.clock.advance(1);
        QVERIFY(!f.window->running());
        QCOMPARE(f.texts(), QStringList({"4", "30", " 4.9", "36.8", " 18.3", " 18.4"}));
    }

    void grading_data()
    {
        QTest::addColumn<int>("magA");
        QTest::addColumn<int>("magB");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        // In order: right magnitude, right direction, magnitude error, direction error. Numbers
        // that are not negative carry a leading space, except the direction, which comes without
        // one.
        QTest::addColumn<QStringList>("results"); // Text3 to Text6

        QTest::newRow("8 and 50") << 6 << 6 << 90.0 << "8"
                                  << "50" << QStringList{" 8.4", "45", " 4.7", "-11.2"};
        QTest::newRow("8.4 and 45") << 6 << 6 << 90.0 << "8.4"
                                    << "45" << QStringList{" 8.4", "45", " 0", " 0"};
        // Cut to tenths once: 36.8 must not come out as 36.79, nor 4.1 as 4.09.
        QTest::newRow("36.8 kept") << 3 << 4 << 90.0 << "4.9"
                                   << "36.8" << QStringList{" 4.9", "36.8", " 0", " 0"};
        QTest::newRow("4.1 kept") << 2 << 6 << 165.0 << "4.1"
                                  << "7.2" << QStringList{" 4.1", "7.2", " 0", " 0"};
        // Text that is no number counts as 0, so the error is (4.9 - 0) / 4.9 = 100 %.
        QTest::newRow("letters") << 3 << 4 << 90.0 << "abc"
                                 << "east" << QStringList{" 4.9", "36.8", " 100", " 100"};
        // Blanks are not an empty box: they are graded, as 0, while the direction beside them is
        // judged on its own.
        QTest::newRow("spaces") << 3 << 4 << 90.0 << "   "
                                << "36.8" << QStringList{" 4.9", "36.8", " 100", " 0"};
        // A sum pointing left is graded against its true direction.
        QTest::newRow("pointing left") << 6 << 2 << 150.0 << "4.3"
                                       << "136.8" << QStringList{" 4.3", "136.8", " 0", " 0"};
        // An answer of 0 degrees divides nothing: a typed 0 is right, anything else wholly wrong.
        QTest::newRow("angle 0, typed 0") << 3 << 4 << 0.0 << "6.9"
                                          << "0" << QStringList{" 6.9", "0", " 0", " 0"};
        QTest::newRow("angle 0, typed 5") << 3 << 4 << 0.0 << "6.9"
                                          << "5" << QStringList{" 6.9", "0", " 0", " 100"};
    }

    void grading()
    {
        QFETCH(int, magA);
        QFETCH(int, magB);
        QFETCH(double, angle);
        QFETCH(QString, magnitude);
        QFETCH(QString, direction);
        QFETCH(QStringList, results);
        Fixture f(magA, magB, angle);
        f.newProblem();
        f.check(magnitude, direction);
        QCOMPARE(f.texts().mid(2), results);
        QCOMPARE(f.lastRow("Label3"), results[0]);
        // The table's row has the leading space that the direction's box lacks, so it is added
        // here.
        QCOMPARE(f.lastRow("Label4"), " " + results[1]);
        // The figure closes at the resultant's tip, whichever way it points.
        QVERIFY(near(f.line3(3).p2(), f.line3(6).p2(), 3));
    }

    void secondCheckDuringTheRevealIsIgnored()
    {
        Fixture f(3, 4, 90);
        f.newProblem();
        f.box(1)->setText("5");
        f.box(2)->setText("37");
        f.button("cmdCheckAns")->setEnabled(true);
        f.pressCheck();
        f.services.clock.advance(1.5);
        // Even were the button reachable, the reveal goes on where it was.
        f.button("cmdCheckAns")->setEnabled(true);
        f.pressCheck();
        // The two advances make exactly the 3 seconds of one reveal. Had the second press started
        // it over, it would still be running here.
        f.services.clock.advance(1.5);
        QVERIFY(!f.window->running());
        // The answer is 4.9 although a 3-4-5 triangle has 5 exactly, so a typed 5 is graded as
        // over: -0.1 / 4.9 = -2.04 %, shown as -2.1. Likewise -0.2 / 36.8 = -0.54 % becomes -.6.
        QCOMPARE(f.texts().mid(2), QStringList({" 4.9", "36.8", "-2.1", "-.6"}));
    }

    void theHiddenWorkingRunLeavesTheAnswersAlone()
    {
        Fixture f(6, 6, 90);
        // Runs without a new problem first, and although the button is hidden: the figure and the
        // table fill in, but the answer boxes stay empty and no clip plays.
        QCOMPARE(f.runToEnd("cmdWorking"), 3.0);
        QCOMPARE(f.states(), QString("N-------"));
        QCOMPARE(f.texts(), QStringList({"", "", "", "", "", ""}));
        QVERIFY(f.line3(4).visible() && f.line3(2).visible());
        QCOMPARE(f.lastRow("Label3"), QString(" 8.4"));
        QCOMPARE(f.lastRow("Label4"), QString(" 45"));
        QVERIFY(f.services.played.empty());
    }

    // After the solution the student's own answer is drawn from the same origin as the red
    // resultant, and the likely mistake is named; the next problem clears both.
    void theStudentsAnswerIsShownAndExplained_data() { addAngleReviewRows(); }
    // Qt Test pairs this slot with its rows by name, so the two must be renamed together.
    void theStudentsAnswerIsShownAndExplained() { checkAngleReview<Fixture>(); }

    // Both words count as 0. That leaves an arrow without length, and a direction 36.8° short of
    // the right one, which the line gives in degrees where the box gives a percentage.
    void lettersDrawNoArrow()
    {
        Fixture f(3, 4, 90);
        f.newProblem();
        f.check("five", "north");
        QVERIFY(!f.studentArrow().visible());
        QCOMPARE(f.feedback(), QStringLiteral("Your magnitude is 100 % short of Red's. Your "
                                              "direction is 36.8° clockwise of Red's."));
    }
};

// The class declares Q_OBJECT in a .cpp, so the .moc include after this line has to stay or the
// test will not link.
QTEST_MAIN(ParallelogramTestTest)
#include "tst_parallelogramtest.moc"

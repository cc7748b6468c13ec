/*
 * Drives the SameDirectionTest window through fixed problems whose two vectors both point along 0
 * degrees, so the right answer is the plain sum of the magnitudes at direction 0. The Fixture
 * opens the window, sets a problem, types an answer and reports which controls are enabled. Tests
 * either run an action to its end or click and advance the clock by hand, to catch the window in
 * the middle of a clip or a slide. Positions follow one scale throughout: an arrow starts at x 960
 * and takes 500 units for each unit of magnitude.
 */
#include "runtime/canvas/StageText.h"
#include "runtime/canvas/StageTextBox.h"
#include "selftests/SameDirectionTest.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Adds to the shared driver the steps that nearly every test here repeats. The default problem, 3
// and 4, has the answer 7.
struct Fixture : WindowDriver<SameDirectionTest>
{
    explicit Fixture(int a = 3, int b = 4) : WindowDriver(a, b)
    {
        window->resize(792, 540);
        window->show();
        // A widget gets keyboard focus only in the active window, so the window is activated as
        // well as shown.
        QApplication::setActiveWindow(window.get());
    }

    void newProblem() { runToEnd("cmdNew"); }
    // Needs newProblem first, since cmdCheckAnswer is disabled until a problem has been set.
    // Returns how long the solution ran; tests that must stop partway click the button themselves
    // instead.
    double check(const QString &magnitude, const QString &angle)
    {
        box(1)->setText(magnitude);
        box(2)->setText(angle);
        return runToEnd("cmdCheckAnswer");
    }
    // enabled states of cmdNew, cmdCheckAnswer, Text1 .. Text6
    QString states()
    {
        // One character per control in a fixed order, a dash meaning disabled: "-Cee----" is a
        // problem waiting for its answer, "N-------" one that has been checked.
        QString flags;
        flags += button("cmdNew")->isEnabled() ? 'N' : '-';
        flags += button("cmdCheckAnswer")->isEnabled() ? 'C' : '-';
        for (int number = 1; number <= 6; ++number)
            flags += box(number)->isEnabled() ? 'e' : '-';
        return flags;
    }
};

} // namespace

class SameDirectionTestTest : public QObject
{
    Q_OBJECT

private slots:
    // Follows one window from opening, through a problem and its solution, to the next problem,
    // with 2 and 6 as magnitudes and 8 as the answer.
    void movesThroughItsThreeStates()
    {
        Fixture f(2, 6);
        QCOMPARE(f.window->objectName(), QString("frmVector3AT"));
        QCOMPARE(f.window->windowTitle(), QString("Testing Vectors in Same Direction"));
        // Before the first problem Text1 and Text2 are already open, but the check button is not.
        QCOMPARE(f.states(), QString("N-ee----"));
        QCOMPARE(f.caption("Label8"), QString("Direction\r\n(Degrees)\r\n\r\n0\r\n\r\n0\r\n\r\n0"));
        QCOMPARE(f.caption("Label4"),
                 QString("Magnitude\r\n(Relative)\r\n\r\n \r\n\r\n \r\n\r\n "));
        for (int index = 0; index <= 8; ++index)
            QVERIFY(!f.line3(index).visible());

        QCOMPARE(f.runToEnd("cmdNew"), 8.0);
        QCOMPARE(f.services.clipNames(), QStringList{"v16.wav"});
        QCOMPARE(f.services.beeper.count, 2);
        QCOMPARE(f.states(), QString("-Cee----"));
        QCOMPARE(f.window->focusWidget(), f.box(1));
        // Captions are compared to the last blank: the head now has a space after Magnitude, and
        // the third row is empty where it held a space before.
        QCOMPARE(f.caption("Label4"),
                 QString("Magnitude \r\n(Relative)\r\n\r\n 2\r\n\r\n 6\r\n\r\n"));
        QCOMPARE(f.caption("Label8"), QString("Direction\r\n(Degrees)\r\n\r\n0\r\n\r\n0\r\n\r\n "));
        // The tips follow from the scale: 960 + 2 * 500 = 1960 and 960 + 6 * 500 = 3960, on rows
        // 1000 units apart.
        QCOMPARE(f.line3(4).p2(), QPointF(1960, 3000));
        QCOMPARE(f.line3(6).p2(), QPointF(3960, 4000));
        QVERIFY(f.line3(0).visible() && f.line3(1).visible());
        QVERIFY(!f.line3(2).visible() && !f.line3(8).visible());

        QCOMPARE(f.check("8", "0"), 5.2);
        QCOMPARE(f.states(), QString("N-------"));
        QCOMPARE(f.box(1)->text(), QString("8"));
        QCOMPARE(f.box(3)->text(), QString(" 8"));
        QCOMPARE(f.box(4)->text(), QString("0"));
        QCOMPARE(f.caption("Label4"),
                 QString("Magnitude \r\n(Relative)\r\n\r\n 2\r\n\r\n 6\r\n\r\n 8"));
        QCOMPARE(f.caption("Label8"),
                 QString("Direction\r\n(Degrees)\r\n\r\n0\r\n\r\n0\r\n\r\n0 "));
        QVERIFY(f.line3(2).visible() && f.line3(8).visible());
        // The solution has moved the first arrow down a row and along by the second's length, from
        // 960 to 960 + 6 * 500 = 3960. Its tip, at 4960, now lies straight above the resultant's,
        // 960 + 8 * 500.
        QCOMPARE(f.line3(0).p1(), QPointF(3960, 4000));
        QCOMPARE(f.line3(4).p2(), QPointF(4960, 4000));
        QCOMPARE(f.line3(8).p2(), QPointF(4960, 5000));

        // The next problem clears the answers and hides the resultant again.
        f.newProblem();
        QCOMPARE(f.states(), QString("-Cee----"));
        for (int number = 1; number <= 6; ++number)
            QVERIFY(f.box(number)->text().isEmpty());
        QVERIFY(!f.line3(2).visible());
        QCOMPARE(f.line3(0).p1(), QPointF(960, 3000));
    }

    // Each row is graded against 7 at 0 degrees. The errors are in percent, cut downwards to
    // tenths: 6.5 gives 0.5 / 7 = 7.14, shown as 7.1, and 8 gives -1 / 7 = -14.29, shown as -14.3.
    void grading_data()
    {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("magError");
        QTest::addColumn<QString>("angleError");
        QTest::newRow("right") << "7"
                               << "0"
                               << " 0"
                               << " 0";
        QTest::newRow("6.5") << "6.5"
                             << "0"
                             << " 7.1"
                             << " 0";
        QTest::newRow("8 for 7") << "8"
                                 << "0"
                                 << "-14.3"
                                 << " 0";
        QTest::newRow("angle 5") << "7"
                                 << "5"
                                 << " 0"
                                 << " 100";
        // With a right answer of 0 there is nothing to divide by, so the direction error is either
        // 0 or 100, however close the entry.
        QTest::newRow("angle 0.1") << "7"
                                   << "0.1"
                                   << " 0"
                                   << " 100";
        // The direction is compared as a number, not as text, so 00 and 0.0 are as right as 0.
        QTest::newRow("angle 00") << "7"
                                  << "00"
                                  << " 0"
                                  << " 0";
        QTest::newRow("angle 0.0") << "7"
                                   << "0.0"
                                   << " 0"
                                   << " 0";
        QTest::newRow("spaces") << "   "
                                << "0"
                                << " 100"
                                << " 0";
        // Words count as 0, which is wholly wrong for the magnitude but happens to be the right
        // direction.
        QTest::newRow("letters") << "seven"
                                 << "east"
                                 << " 100"
                                 << " 0";
        // The number at the start of the entry counts and the unit after it is ignored.
        QTest::newRow("with unit") << "7 units"
                                   << "0 degrees"
                                   << " 0"
                                   << " 0";
    }

    void grading()
    {
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        QFETCH(QString, magError);
        QFETCH(QString, angleError);
        Fixture f(3, 4);
        f.newProblem();
        f.check(magnitude, angle);
        QCOMPARE(f.box(3)->text(), QString(" 7"));
        QCOMPARE(f.box(4)->text(), QString("0"));
        QCOMPARE(f.box(5)->text(), magError);
        QCOMPARE(f.box(6)->text(), angleError);
    }

    // A percent error beyond 1000 % reads as beyond it, never under the smallest readable size;
    // the figure itself is kept in the check's record.
    void aHugeErrorReadsAsBeyondTheLimit()
    {
        Fixture f(8, 8);
        f.newProblem();
        // The entry is read as hexadecimal, 2147483647, against an answer of 16. The error is
        // about -13 billion percent, far past the limit.
        f.check("&H7FFFFFFF", "0");
        QLineEdit *error = f.box(5);
        QCOMPARE(error->text(), QString("< -1000"));
        QVERIFY(!error->isEnabled());
        // pixelSize gives -1 for a font set in points, so this also fails if the box's font stops
        // being sized in pixels.
        QVERIFY(error->font().pixelSize() >= smallestTextPixels);
        // The student's own long entry is shown from its start too.
        QCOMPARE(f.box(1)->cursorPosition(), 0);
    }

    void secondCheckDuringTheSolutionIsIgnored()
    {
        Fixture f(3, 4);
        f.newProblem();
        f.box(1)->setText("7");
        f.box(2)->setText("0");
        f.button("cmdCheckAnswer")->click();
        f.services.clock.advance(2);
        // Taken in the middle of the slide, so a second click that reset or moved the arrow at
        // once would show in the next comparison.
        const double slid = f.line3(0).x1();
        f.button("cmdCheckAnswer")->click();
        QCOMPARE(f.line3(0).x1(), slid);
        f.services.clock.runUntilIdle();
        // The tip ends at 960 + (3 + 4) * 500 = 4460; a second slide on top of the first would
        // carry it further.
        QCOMPARE(f.line3(4).p2(), QPointF(4460, 4000));
        QCOMPARE(f.states(), QString("N-------"));
    }

    // After the solution the student's own answer lies on its own row under the resultant, and
    // the likely mistake is named; the next problem takes both away.
    void theStudentsAnswerIsShownAndExplained_data()
    {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("angle");
        // Where an arrow is drawn, its tip is 960 + 500 times the magnitude as typed, not as it
        // should have been.
        QTest::addColumn<double>("tipX"); // 0 when no arrow is drawn
        QTest::addColumn<QString>("feedback");
        QTest::newRow("right") << "7"
                               << "0" << 960.0 + 3500 << "Correct.";
        // Off by 0.1 / 7 = 1.4 %, which still earns the praise; the 7.1 % of 6.5 further down does
        // not.
        QTest::newRow("cut answer") << "6.9"
                                    << "0" << 960.0 + 3450 << "Correct.";
        // 1 is 4 - 3, the result of subtracting where adding was called for.
        QTest::newRow("difference") << "1"
                                    << "0" << 960.0 + 500
                                    << "You subtracted the magnitudes; for the same direction "
                                       "add them.";
        // No rule names these: the line says what is off, as graded.
        QTest::newRow("near miss")
            << "6.5"
            << "0" << 960.0 + 3250 << "Your magnitude is 7.1 % short of Red's.";
        QTest::newRow("letters") << "seven"
                                 << "0" << 0.0 << "Your magnitude is 100 % short of Red's.";
        // The error is (7 - -7) / 7 = 200 %. A length below zero gets no arrow, just like the 0
        // that letters count as.
        QTest::newRow("negative") << "-7"
                                  << "0" << 0.0 << "Your magnitude is 200 % short of Red's.";
        QTest::newRow("a turn on") << "7"
                                   << "360" << 960.0 + 3500
                                   << "360° points the same way as 0°, but this test grades the "
                                      "angle as typed: enter 0.";
    }
    void theStudentsAnswerIsShownAndExplained()
    {
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        QFETCH(double, tipX);
        QFETCH(QString, feedback);
        Fixture f(3, 4);
        f.newProblem();
        QVERIFY(!f.studentArrow().visible());
        f.check(magnitude, angle);
        QCOMPARE(f.feedback(), feedback);
        QCOMPARE(f.studentArrow().visible(), tipX > 0);
        if (tipX > 0) {
            QCOMPARE(f.studentArrow().p1(), QPointF(960, 5500));
            // Three units are 0.006 of magnitude at this scale, while a tenth is 50 units, so the
            // tolerance cannot hide a wrong tenth.
            QVERIFY(std::abs(f.studentArrow().x2() - tipX) <= 3);
            QCOMPARE(f.studentArrow().y2(), 5500.0);
        }
        // The figures of the check are the same as without the review.
        QCOMPARE(f.box(3)->text(), QString(" 7"));

        // A bare click with no clock advance: the arrow and the line must go at the press, not
        // when the new problem's clip ends.
        f.button("cmdNew")->click();
        QVERIFY(!f.studentArrow().visible());
        QCOMPARE(f.feedback(), QString());
    }

    void newProblemDuringItsClipStartsAfresh()
    {
        Fixture f;
        f.button("cmdNew")->click();
        f.services.clock.advance(5);
        f.button("cmdNew")->click();
        // Had the second click been ignored, the first run would have finished 3 seconds after it.
        // The button is still enabled at 7.9 and goes off at 8, so the full wait is counted from
        // the second click.
        f.services.clock.advance(7.9);
        QVERIFY(f.button("cmdNew")->isEnabled());
        f.services.clock.advance(0.1);
        QVERIFY(!f.button("cmdNew")->isEnabled());
        QCOMPARE(f.services.clipNames(), QStringList({"v16.wav", "v16.wav"}));
        // One full run beeps twice, so the run that was cut short added no beep of its own.
        QCOMPARE(f.services.beeper.count, 2);
    }
};

// As the class with Q_OBJECT sits in this .cpp, the generated .moc file must be included after it.
QTEST_MAIN(SameDirectionTestTest)
#include "tst_samedirectiontest.moc"

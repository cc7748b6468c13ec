/*
 * Plays the general method self test with chosen vectors and checks buttons, answer boxes, table
 * and arrows at each stage. A Fixture opens the window for two magnitudes and an angle. A new
 * problem must come first, since it empties and opens the answer boxes; a check then slides a
 * vector, fills in the solution and grades the answer. The state strings follow this: "N-------"
 * at rest and "-Cee----" while an answer is awaited.
 */
#include "selftests/GeneralMethodTest.h"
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

// Fixes the problem in advance, so that the expected numbers can be written out, and hands the
// driver the button name "cmdAns".
struct Fixture : AngleSelfTest<GeneralMethodTest>
{
    Fixture(int magA, int magB, double angle) : AngleSelfTest(magA, magB, angle, "cmdAns") {}
};

} // namespace

class GeneralMethodTestTest : public QObject
{
    Q_OBJECT

private slots:
    void movesThroughItsThreeStates()
    {
        Fixture f(6, 6, 90);
        QCOMPARE(f.window->objectName(), QString("frmVector2AT"));
        QCOMPARE(f.window->windowTitle(), QString("Testing Vectors at An Angle"));
        QCOMPARE(f.caption("Label6"), QString("General Vector Method Self Test"));
        QCOMPARE(f.window->menuActions().size(), 2);
        for (const char *hidden : {"cmdWorik3", "Command1", "Command2"})
            QVERIFY(f.button(hidden)->isHidden());
        QCOMPARE(f.states(), QString("N-------"));
        QCOMPARE(f.caption("Label4"), QString("Direction\r\n(Degrees)\r\n\r\n0\r\n\r\n0\r\n\r\n0"));
        for (int index = 0; index <= 16; ++index)
            QCOMPARE(f.line3(index).visible(), index >= 9 && index <= 13);
        QCOMPARE(f.line3(11).p1(), QPointF(360, 2520));

        QCOMPARE(f.runToEnd("cmdNew"), 8.0);
        QCOMPARE(f.services.clipNames(), QStringList{"v16.wav"});
        QCOMPARE(f.services.beeper.count, 2);
        QCOMPARE(f.states(), QString("-Cee----"));
        QCOMPARE(f.window->focusWidget(), f.box(1));
        QCOMPARE(f.line3(1).p1(), QPointF(5500, 3360));
        // The solution must not be given away while the student is still answering: its arrows are
        // hidden and the last row of the table is blank.
        QVERIFY(!f.line3(4).visible() && !f.line3(6).visible());
        QCOMPARE(f.lastRow("Label3"), QString(" "));
        QCOMPARE(f.lastRow("Label4"), QString(" "));

        QCOMPARE(f.check("8", "50"), 5.0);
        QCOMPARE(f.states(), QString("N-------"));
        QCOMPARE(f.texts(), QStringList({"8", "50", " 8.48", " 45.02", " 5.6", "-11.1"}));
        QCOMPARE(f.lastRow("Label3"), QString(" 8.48"));
        QCOMPARE(f.lastRow("Label4"), QString(" 45.02"));
        // The vector has slid by its magnitude at 500 twips a unit: 5500 + 6 * 500 = 8500.
        QCOMPARE(f.line3(1).p1(), QPointF(8500, 3360));
        // With 3.14 for pi, 90 degrees falls slightly short of upright: 3000 * cos(1.57) is about
        // 2.4, hence x 8502.4 and not 8500. The height is 3360 - 3000 = 360.
        QVERIFY(near(f.line3(5).p2(), QPointF(8502.4, 360), 0.2));
        QVERIFY(near(f.line3(6).p2(), QPointF(8498.8, 361.2), 0.2));
        QVERIFY(f.line3(4).visible() && f.line3(6).visible());

        f.newProblem();
        QCOMPARE(f.states(), QString("-Cee----"));
        QCOMPARE(f.texts(), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(f.line3(1).p1(), QPointF(5500, 3360));
        QVERIFY(!f.line3(4).visible());
    }

    void grading_data()
    {
        QTest::addColumn<int>("magA");
        QTest::addColumn<int>("magB");
        // Rows must supply exactly these types, which is why angles are written 90.0: Qt Test
        // stops at an int given for a double column.
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QStringList>("results"); // Text3 to Text6

        // Errors are the shortfall in percent, taken down to a tenth: (8.4819 - 8) / 8.4819 is
        // 5.68 %, shown as 5.6, and (45.0228 - 50) / 45.0228 is -11.05 %, shown as -11.1. A
        // leading space stands where a minus sign would be.
        QTest::newRow("8 and 50") << 6 << 6 << 90.0 << "8"
                                  << "50" << QStringList{" 8.48", " 45.02", " 5.6", "-11.1"};
        // Graded against 8.4819... and 45.0228..., not against what is shown.
        QTest::newRow("8.48 and 45") << 6 << 6 << 90.0 << "8.48"
                                     << "45" << QStringList{" 8.48", " 45.02", " 0", " 0"};
        // Going down also applies to tiny negatives: 37 against 36.88 is about -0.3 % and shows as
        // -.4, and an excess far below a tenth still shows as -.1.
        QTest::newRow("5 and 37") << 3 << 4 << 90.0 << "5"
                                  << "37" << QStringList{" 4.99", " 36.88", "-.1", "-.4"};
        // Text that is no number counts as 0, which falls short by the whole value: 100 %.
        QTest::newRow("letters") << 3 << 4 << 90.0 << "abc"
                                 << "north" << QStringList{" 4.99", " 36.88", " 100", " 100"};
        QTest::newRow("spaces") << 3 << 4 << 90.0 << "  "
                                << "36.88" << QStringList{" 4.99", " 36.88", " 100", " 0"};
        // A sum pointing left is graded against its true direction.
        QTest::newRow("pointing left") << 6 << 2 << 150.0 << "4.38"
                                       << "136.83" << QStringList{" 4.38", " 136.83", " 0", " 0"};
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
        // The first two texts are the student's own answers; the four results follow them.
        QCOMPARE(f.texts().mid(2), results);
        QCOMPARE(f.lastRow("Label3"), results[0]);
        QCOMPARE(f.lastRow("Label4"), results[1]);
        // The red arrow ends at A's tip, whichever way it points (to a few twips: pi is 3.14).
        QVERIFY(near(f.line3(6).p2(), f.line3(5).p2(), 4));
    }

    // Equal and opposite vectors: answers of 0 divide nothing, and no arrow is drawn backwards.
    void aZeroResultantDividesNothing()
    {
        Fixture f(4, 4, 180);
        f.newProblem();
        f.check("1", "0");
        // With a true value of 0 there is nothing to divide by: the wrong magnitude 1 is given 100
        // % and the right direction 0 is given 0 %.
        QCOMPARE(f.texts().mid(2), QStringList({" 0", " 0", " 100", " 0"}));
        QCOMPARE(f.lastRow("Label3"), QString(" 0"));
        for (const int index : {4, 6}) {
            QCOMPARE(f.line3(index).p1(), QPointF(5500, 3360));
            QCOMPARE(f.line3(index).p2(), QPointF(5500, 3360));
        }
    }

    void secondCheckDuringTheSlideDoesNotSlideAgain()
    {
        Fixture f(3, 4, 90);
        f.newProblem();
        f.box(1)->setText("5");
        f.box(2)->setText("37");
        f.pressCheck();
        QCOMPARE(f.states(), QString("-C------"));
        // The slide covers 2000 twips in 50 steps of 40 over 5 seconds. At 2.05 seconds, between
        // two steps, exactly 20 have been taken.
        f.services.clock.advance(2.05);
        const double slid = f.line3(1).x1();
        QCOMPARE(slid, 5500.0 + 20 * 40);
        f.pressCheck();
        QCOMPARE(f.line3(1).x1(), slid);
        // 2.05 + 2.95 is the 5 seconds of a single slide, so the second press neither restarted
        // nor lengthened it.
        f.services.clock.advance(2.95);
        QVERIFY(!f.window->running());
        QCOMPARE(f.line3(1).p1(), QPointF(7500, 3360));
        QCOMPARE(f.texts().mid(2), QStringList({" 4.99", " 36.88", "-.1", "-.4"}));
        QCOMPARE(f.states(), QString("N-------"));
    }

    void hiddenDemonstrationsLeaveTheAnswersAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("seconds");
        QTest::newRow("Start") << "Command2" << 5.0;
        QTest::newRow("Continue") << "cmdWorik3" << 0.0;
        QTest::newRow("Working") << "Command1" << 0.0;
    }

    // These buttons run although hidden. They draw the solution and fill the table, but must leave
    // the answer boxes empty and play no clip.
    void hiddenDemonstrationsLeaveTheAnswersAlone()
    {
        QFETCH(QString, button);
        QFETCH(double, seconds);
        Fixture f(6, 6, 90);
        QCOMPARE(f.runToEnd(qPrintable(button)), seconds);
        QCOMPARE(f.states(), QString("N-------"));
        QCOMPARE(f.texts(), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(f.line3(1).p1(), QPointF(8500, 3360));
        QVERIFY(f.line3(4).visible());
        QCOMPARE(f.lastRow("Label3"), QString(" 8.48"));
        QCOMPARE(f.lastRow("Label4"), QString(" 45.02"));
        QVERIFY(f.services.played.empty());
    }

    // After the solution the student's own answer is drawn from the same origin as the red
    // resultant, and the likely mistake is named; the next problem clears both.
    void theStudentsAnswerIsShownAndExplained_data() { addAngleReviewRows(); }
    // Rows and checks are shared with other angle tests; only the Fixture type is particular to
    // this window.
    void theStudentsAnswerIsShownAndExplained() { checkAngleReview<Fixture>(); }

    void lettersDrawNoArrow()
    {
        Fixture f(3, 4, 90);
        f.newProblem();
        f.check("five", "north");
        QVERIFY(!f.studentArrow().visible());
        // Both answers count as 0, so the magnitude is short by all of it. The message rounds the
        // direction to 36.89, where the table cuts it to 36.88.
        QCOMPARE(f.feedback(), QStringLiteral("Your magnitude is 100 % short of Red's. Your "
                                              "direction is 36.89° clockwise of Red's."));
    }
};

QTEST_MAIN(GeneralMethodTestTest)
#include "tst_generalmethodtest.moc"

/*
 * Plays the self test with three given vectors, whose problems come from a good.dat file in a
 * folder made for the test. New Problem reads a record and opens Text9 and Text10 for the answer;
 * the check slides the vectors, then fills Text11 and Text12 with the solution and Text13 and
 * Text14 with the errors. Tests that look at a finished check run the clock to its end, while
 * others stop it midway to see what is allowed during the slides. Further tests cover a missing
 * file and the hidden maintenance controls.
 */
#include "runtime/core/AngleTable.h"
#include "selftests/MultipleVectorsTest.h"
#include "support/MultipleVectorsDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

struct Test : MultipleVectorsDriver<MultipleVectorsTest>
{
    explicit Test(const QByteArray &goodDat = ProblemFolder::oneRecord)
        : MultipleVectorsDriver(goodDat)
    {
        window->resize(792, 540);
        window->show();
        // Keyboard focus belongs to the active window, so the window is made active before a test
        // asks which box has it.
        QApplication::setActiveWindow(window.get());
    }

    void newProblem() { runToEnd("cmdNew"); }
    // Types the answer and plays the check to its end, returning the seconds it took. Call it
    // after newProblem, which would empty the boxes again.
    double check(const QString &magnitude, const QString &angle)
    {
        box(9)->setText(magnitude);
        box(10)->setText(angle);
        return runToEnd("cmdCheck");
    }
    // enabled states of cmdNew, cmdCheck, Text9 .. Text14
    QString states() const
    {
        // Gives eight characters. "-Cee----" means New Problem is off, Check is on, the two answer
        // boxes are open and the four result boxes are closed.
        QString flags;
        flags += button("cmdNew")->isEnabled() ? 'N' : '-';
        flags += button("cmdCheck")->isEnabled() ? 'C' : '-';
        for (int number = 9; number <= 14; ++number)
            flags += box(number)->isEnabled() ? 'e' : '-';
        return flags;
    }
};

} // namespace

class MultipleVectorsTestTest : public QObject
{
    Q_OBJECT

private slots:
    void movesThroughItsStates()
    {
        Test test;
        QCOMPARE(test.window->objectName(), QString("frmVector2BT"));
        QCOMPARE(test.window->windowTitle(), QString("Multiple Vectors At An Angle"));
        QCOMPARE(test.caption("Label6"), QString("Multiple Vector - Self Test"));
        // Before the first problem: headers and colour names only, nothing drawn.
        QCOMPARE(test.states(), QString("N-------"));
        QCOMPARE(test.caption("Label2"), multipleVectorColumn);
        QCOMPARE(test.caption("Label3"), blankMagnitudes);
        QCOMPARE(test.caption("Label4"), blankDirections);
        QCOMPARE(test.shownLines(), QString());

        QCOMPARE(test.runToEnd("cmdNew"), 8.0);
        QCOMPARE(test.services.clipNames(), QStringList{"v16.wav"});
        QCOMPARE(test.services.beeper.count, 1);
        QCOMPARE(test.states(), QString("-Cee----"));
        QCOMPARE(test.window->focusWidget(), test.box(9));
        QCOMPARE(test.caption("Label3"), magnitudes(" "));
        QCOMPARE(test.caption("Label4"), directions(" "));
        QCOMPARE(test.shownLines(), QString("0 1 2 3 5 6 7 8 9 10"));
        QCOMPARE(test.line3(0).p2(), QPointF(6770, 3360));
        QUORVANE_NEAR(test.line3(9).p2(), QPointF(6521, 1628), 1);

        // Checking: "New Problem" comes back at once, before the slides.
        test.box(9)->setText("7");
        // The answer is entered by hand instead of through check(), which would play the slides to
        // their end and leave no moment in between to look at.
        test.box(10)->setText("50.2");
        test.press("cmdCheck");
        QCOMPARE(test.states(), QString("N-------"));
        // Ten seconds is inside the 15.2 of the slides: the result boxes are still empty, and New
        // Problem is already usable.
        test.services.clock.advance(10);
        QVERIFY(test.window->running());
        QCOMPARE(test.states(), QString("N-------"));
        QVERIFY(test.box(11)->text().isEmpty());
        test.services.clock.runUntilIdle();
        // The clock has run on from the first problem: 8 seconds for setting it and 15.2 for the
        // check.
        QCOMPARE(test.services.clock.now(), 8 + 15.2);

        QCOMPARE(test.states(), QString("N-------"));
        QCOMPARE(test.box(9)->text(), QString("7"));
        QCOMPARE(test.box(11)->text(), QString(" 7"));
        QCOMPARE(test.box(12)->text(), QString(" 50.2"));
        QCOMPARE(test.box(13)->text(), QString(" 0"));
        QCOMPARE(test.box(14)->text(), QString(" 0"));
        QCOMPARE(test.caption("Label3"), magnitudes(" 7"));
        QCOMPARE(test.caption("Label4"), directions(" 50.2"));
        QCOMPARE(test.shownLines(), QString("0 1 2 3 4 5 6 7 8 9 10 11"));
        QUORVANE_NEAR(test.line3(3).p1(), QPointF(8021, 1628), 1);
        // Drawn at the direction as shown, 50.2 degrees.
        QUORVANE_NEAR(test.line3(11).p2(), QPointF(7762, 672), 1);
        QCOMPARE(test.services.clipNames(), QStringList{"v16.wav"});

        // The next problem clears the answers and puts the construction back.
        test.newProblem();
        QCOMPARE(test.states(), QString("-Cee----"));
        for (int number = 9; number <= 14; ++number)
            QVERIFY(test.box(number)->text().isEmpty());
        QCOMPARE(test.shownLines(), QString("0 1 2 3 5 6 7 8 9 10"));
        QCOMPARE(test.line3(1).p1(), QPointF(5520, 3360));
        QCOMPARE(test.caption("Label3"), magnitudes(" "));
    }

    void grading_data()
    {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("magError");
        QTest::addColumn<QString>("angleError");
        QTest::newRow("as shown") << "7"
                                  << "50.2"
                                  << " 0"
                                  << " 0";
        // Errors are taken down to a tenth of a percent: (7 - 6.5) / 7 is 7.14 %, shown as 7.1,
        // and (50.2 - 45) / 50.2 is 10.36 %, shown as 10.3.
        QTest::newRow("short of both") << "6.5"
                                       << "45"
                                       << " 7.1"
                                       << " 10.3";
        // Down means away from zero for an answer that is too large: -7.14 % becomes -7.2. The
        // wrong sign doubles the distance, (50.2 + 50.2) / 50.2, hence 200 %.
        QTest::newRow("over, wrong side") << "7.5"
                                          << "-50.2"
                                          << "-7.2"
                                          << " 200";
        // An excess of 0.01 on 7 is -0.14 %, which goes down to -.2.
        QTest::newRow("uncut direction") << "7.01"
                                         << "50.25"
                                         << "-.2"
                                         << "-.1";
        QTest::newRow("spaces count as 0") << " "
                                           << "   "
                                           << " 100"
                                           << " 100";
        QTest::newRow("letters") << "seven"
                                 << "fifty"
                                 << " 100"
                                 << " 100";
    }
    void grading()
    {
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        QFETCH(QString, magError);
        QFETCH(QString, angleError);
        Test test;
        test.newProblem();
        test.check(magnitude, angle);
        // The solution is the same in every row, whatever was answered; only the two errors vary.
        QCOMPARE(test.box(11)->text(), QString(" 7"));
        QCOMPARE(test.box(12)->text(), QString(" 50.2"));
        QCOMPARE(test.box(13)->text(), magError);
        QCOMPARE(test.box(14)->text(), angleError);
    }

    // After the three slides the student's own answer is drawn from the origin beside the red
    // resultant, and the likely mistake is named; the next problem clears both.
    void theStudentsAnswerIsShownAndExplained_data()
    {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<bool>("onTheResultant");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("right") << "7"
                               << "50.2" << true << "Correct.";
        QTest::newRow("sum of lengths") << "9"
                                        << "50" << false
                                        << "Blue + Green + Yellow is only the sum of the lengths; "
                                           "at an angle the resultant is shorter.";
        // The supplement is 180 - 50.2 = 129.8.
        QTest::newRow("supplement") << "7"
                                    << "129.8" << false
                                    << "Your direction is the supplement of the right one: check "
                                       "which side of the vertical the resultant points to.";
        // 50.2 degrees is 0.876 radians.
        QTest::newRow("radians") << "7"
                                 << "0.876" << false
                                 << "Your direction looks like radians; the answer is in degrees.";
        QTest::newRow("letters") << "seven"
                                 << "fifty" << false
                                 << "Your magnitude is 100 % short of Red's. Your direction is "
                                    "50.2° clockwise of Red's.";
    }
    void theStudentsAnswerIsShownAndExplained()
    {
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        QFETCH(bool, onTheResultant);
        QFETCH(QString, feedback);
        Test test;
        test.newProblem();
        test.check(magnitude, angle);
        QCOMPARE(test.feedback(), feedback);
        // Letters count as a magnitude of 0, which has no arrow to draw. The test knows that row
        // by its text, so another row without a number would need this condition changed.
        QCOMPARE(test.studentArrow().visible(), magnitude != "seven");
        if (test.studentArrow().visible()) {
            QCOMPARE(test.studentArrow().p1(), MultipleVectorsScene::origin);
            // The flag is compared with the outcome of near, so a wrong answer must end more than
            // the allowed 8 twips from the resultant, just as the right one must end within them.
            QCOMPARE(near(test.studentArrow().p2(), test.line3(11).p2(), 8), onTheResultant);
        }
        // A click without running the clock shows that the arrow and the message go at once, not
        // at the end of the new problem's run.
        test.button("cmdNew")->click();
        QVERIFY(!test.studentArrow().visible());
        QCOMPARE(test.feedback(), QString());
    }

    // A direction that is 0.0 once cut is no division by zero.
    void aZeroDirectionIsGradedWithoutDividingByIt_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("angleError");
        QTest::newRow("0") << "0"
                           << " 0";
        QTest::newRow("10") << "10"
                            << " 100";
    }
    void aZeroDirectionIsGradedWithoutDividingByIt()
    {
        QFETCH(QString, angle);
        QFETCH(QString, angleError);
        // Magnitudes 2, 1 and 1 all point along 0 degrees, so the resultant is 4 at 0. With a true
        // direction of 0, the answer 0 has no error and any other, such as 10, is given 100 %.
        Test test(" 2 , 1 , 1 , 0 , 0 , 0 \r\n");
        test.newProblem();
        test.check("4", angle);
        QCOMPARE(test.box(11)->text(), QString(" 4"));
        QCOMPARE(test.box(12)->text(), QString(" 0"));
        QCOMPARE(test.box(13)->text(), QString(" 0"));
        QCOMPARE(test.box(14)->text(), angleError);
    }

    // "New Problem" stays usable throughout the slides; it ends the check and starts afresh.
    void newProblemDuringTheSlidesStartsAfresh()
    {
        Test test;
        test.newProblem();
        test.box(9)->setText("7");
        test.box(10)->setText("50.2");
        test.press("cmdCheck");
        test.services.clock.advance(3);
        // Makes sure that a slide is really under way before it is interrupted.
        QVERIFY(test.line3(1).x1() > 5520);
        test.press("cmdNew");
        test.services.clock.runUntilIdle();
        QVERIFY(!test.window->running());
        QCOMPARE(test.services.beeper.count, 2);
        QCOMPARE(test.states(), QString("-Cee----"));
        QCOMPARE(test.line3(1).p1(), QPointF(5520, 3360));
        QCOMPARE(test.line3(3).p1(), QPointF(5520, 3360));
        QVERIFY(!test.line3(4).visible());
        QVERIFY(test.box(9)->text().isEmpty() && test.box(11)->text().isEmpty());
    }

    void aFileThatFailsWhenNewProblemIsPressedGivesItsMessage()
    {
        Test test;
        // The folder is removed once the window is open, so it is the reading at the press of the
        // button that fails.
        test.folder->remove();
        QString message;
        // Arranged before the press, because a modal message box would hold up the test until it
        // is answered.
        answerNextMessageBox(&message);
        test.press("cmdNew");
        QCOMPARE(message, QString("good.dat in %1: the file is missing.")
                              .arg(QDir::toNativeSeparators(test.folder->path())));
        QVERIFY(!test.window->running());
        QCOMPARE(test.states(), QString("N-------"));
        QVERIFY(test.services.clipNames().isEmpty());
        // The failed reading must not leave a new file behind.
        QVERIFY(!QFile::exists(test.folder->goodDat()));
    }

    void maintenanceButtonsAreHiddenAndWork()
    {
        Test test;
        for (const char *name : {"Command4", "cmdTrial", "cmdWorking", "Command2"}) {
            QVERIFY2(test.button(name), name);
            QVERIFY2(test.button(name)->isHidden(), name);
            // Without a focus policy the hidden controls stay out of the Tab order.
            QCOMPARE(test.button(name)->focusPolicy(), Qt::NoFocus);
        }
        const QStringList texts{"90", "-90", "2", "1", "5", "0", "7", "8"};
        for (int number = 1; number <= 8; ++number) {
            QCOMPARE(test.box(number)->text(), texts[number - 1]);
            QVERIFY(test.box(number)->isHidden());
            QCOMPARE(test.box(number)->focusPolicy(), Qt::NoFocus);
        }

        test.services.angles = LoadAngleTable(QStringLiteral(QUORVANE_DATA_DIR "/angle2.dat"));
        QCOMPARE(test.runToEnd("cmdWorking"), 0.0);
        QCOMPARE(test.states(), QString("NCee----"));
        // The resultant is computed separately from the chain of vectors, so the two tips may
        // differ a little; 60 twips are allowed.
        QUORVANE_NEAR(test.line3(11).p2(), test.line3(10).p2(), 60);

        // Start solves a record from good.dat; Record appends it again.
        QCOMPARE(test.runToEnd("Command4"), 15.2);
        QCOMPARE(test.box(8)->text(), QString(" 50.2"));
        test.press("Command2");
        // Recording must write the solved record byte for byte as it was read, so the file now
        // holds it twice.
        QCOMPARE(test.folder->contents(), QByteArray(ProblemFolder::oneRecord).repeated(2));
    }

    void trialTakesItsDirectionsFromTheHiddenBoxes()
    {
        Test test;
        test.box(1)->setText("0");
        test.box(2)->setText("90");
        QCOMPARE(test.runToEnd("cmdTrial"), 0.0);
        const LessonState &state = test.window->state();
        // The test does not set the magnitudes, so it can hold them to their range of 2 to 4 but
        // not to a value.
        for (const double magnitude : {state.magA, state.magB, state.magC})
            QVERIFY(magnitude >= 2 && magnitude <= 4);
        // The second box sets the direction of one vector and the first box the turn of another:
        // 90 and 0, as typed above.
        QCOMPARE(state.setAngleB, 90.0);
        QCOMPARE(state.setTurnC, 0.0);
        QUORVANE_NEAR(test.line3(11).p2(), test.line3(10).p2(), 60);
        QVERIFY(test.box(11)->text().isEmpty());
    }
};

QTEST_MAIN(MultipleVectorsTestTest)
#include "tst_multiplevectorstest.moc"

/*
 * Feeds typed magnitudes and directions as text to the three graders and compares the errors, the
 * named mistake and the feedback line that come back. The table tests share one set of expected
 * columns: a data function adds its own inputs, then addCheckColumns, and the test body grades the
 * row and hands the result to compareCheck. Errors are percentages of the right answer, positive
 * when the typed figure is too small and negative when it is too large. The tests for wild figures
 * look only at the feedback. The last two tests build their cases in loops and check rules that
 * must hold across all the graders' problems or across random answers.
 */
#include "runtime/core/Grading.h"
#include "runtime/core/NumberRules.h"

#include <QTest>
#include <cmath>
#include <random>

using namespace quorvane;

// Lets a test table carry a Mistake as a column value, through Qt's metatype system. The macro has
// to stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(quorvane::Mistake)

namespace {

// The columns every grader's table shares: what the check must hold.
void addCheckColumns()
{
    // Call this after the test's own addColumn calls: the values streamed into a row are matched
    // to columns by order, so these four come last in each row. The names must stay as
    // compareCheck fetches them.
    QTest::addColumn<QString>("magnitudeError");
    QTest::addColumn<QString>("directionError");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("feedback");
}

// Fetches the expected values itself from the row that is running, so it works only in a test
// whose data function called addCheckColumns. A failed QCOMPARE returns from this helper and not
// from the caller, which is why callers make it their last step.
void compareCheck(const Check &check, const TypedAnswer &typed)
{
    QFETCH(QString, magnitudeError);
    QFETCH(QString, directionError);
    QFETCH(Mistake, mistake);
    QFETCH(QString, feedback);
    // The text must come back exactly as typed, while the facts hold the numbers TextValue reads
    // from it. "180.0" stays "180.0" here although it grades as 180.
    QCOMPARE(check.typed.magnitude, typed.magnitude);
    QCOMPARE(check.typed.direction, typed.direction);
    QCOMPARE(check.facts.typedMagnitude, TextValue(typed.magnitude));
    QCOMPARE(check.facts.typedDirection, TextValue(typed.direction));
    // Errors are compared as shown text, not as doubles, so the table can give them to the tenth.
    // The format counts: a figure that is not negative has a space where the minus would be, and
    // there is no zero before the point, as in " .1".
    QCOMPARE(NumberText(check.facts.magnitudeError), magnitudeError);
    QCOMPARE(NumberText(check.facts.directionError), directionError);
    QCOMPARE(check.mistake, mistake);
    QCOMPARE(check.feedback, feedback);
}

// Shared by the rows that expect praise and by neverPraisesWhatIsGradedWhollyWrong, which tells
// praise from other feedback by this exact text.
const QString correct = QStringLiteral("Correct.");

} // namespace

// The graders: the typed text and the givens give the figures the windows show, the verdict and
// the feedback line. The verdict follows the figures graded, never a direction modulo 360.
class GradingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named with _data first, then the slot of the same name once for each
    // row. The two names must change together, or the test runs without its rows.
    void sameDirection_data()
    {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("shown");
        addCheckColumns();
        // 3 and 4 along 0: 7 at 0.
        QTest::newRow("right") << "7"
                               << "0"
                               << " 7"
                               << " 0"
                               << " 0" << Mistake::Correct << correct;
        // 1 is 4 - 3, the difference where the sum was wanted. The error is (7 - 1) / 7 = 85.71 %,
        // cut to 85.7, but the feedback names the mistake instead of giving the percentage.
        QTest::newRow("subtracted") << "1"
                                    << "0"
                                    << " 7"
                                    << " 85.7"
                                    << " 0" << Mistake::SubtractedSameMagnitudes
                                    << FeedbackText(Mistake::SubtractedSameMagnitudes);
        // (7 - 5) / 7 is 28.57 %, which is cut to 28.5 and not rounded to 28.6. The feedback line
        // uses the same cut figure.
        QTest::newRow("short") << "5"
                               << "0"
                               << " 7"
                               << " 28.5"
                               << " 0" << Mistake::None
                               << "Your magnitude is 28.5 % short of Red's.";
        // A percentage of a zero answer cannot be worked out, so a direction other than 0 is
        // expected to give 100 here, be it 360 or 1. The mistake is what tells a whole turn from a
        // real slip.
        QTest::newRow("a turn on") << "7"
                                   << "360"
                                   << " 7"
                                   << " 0"
                                   << " 100" << Mistake::WholeTurnsOff
                                   << "360° points the same way as 0°, but this test grades the "
                                      "angle as typed: enter 0.";
        QTest::newRow("a degree off, graded 100")
            << "7"
            << "1"
            << " 7"
            << " 0"
            << " 100" << Mistake::None << "Your direction is 1° counter-clockwise of Red's.";
        // Text that is no number is graded as 0, which makes the magnitude exactly 100 % short. It
        // gets ordinary feedback, not an error of its own.
        QTest::newRow("letters") << "seven"
                                 << "0"
                                 << " 7"
                                 << " 100"
                                 << " 0" << Mistake::None
                                 << "Your magnitude is 100 % short of Red's.";
    }
    void sameDirection()
    {
        QFETCH(QString, magnitude);
        QFETCH(QString, direction);
        QFETCH(QString, shown);
        const TypedAnswer typed{magnitude, direction};
        const Check check = GradeSameDirection(3, 4, typed);
        // The givens are fixed at 3 and 4, so the shown answer is the same for each row and does
        // not depend on what was typed.
        QCOMPARE(NumberText(check.shown.magnitude), shown);
        QCOMPARE(check.shown.degrees, 0.0);
        compareCheck(check, typed);
    }

    void oppositeDirection_data()
    {
        QTest::addColumn<double>("magA");
        QTest::addColumn<double>("magB");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        addCheckColumns();
        // %2 stands twice in the text, and arg fills both places from its second argument: first
        // the typed angle, then the right one.
        const QString turn = QStringLiteral(
            "%1° points the same way as %2°, but this test grades the angle as typed: enter %2.");
        QTest::newRow("7 - 3, right") << 7.0 << 3.0 << "4"
                                      << "0"
                                      << " 0"
                                      << " 0" << Mistake::Correct << correct;
        QTest::newRow("7 - 3, too long")
            << 7.0 << 3.0 << "5"
            << "0"
            << "-25"
            << " 0" << Mistake::None << "Your magnitude is 25 % over Red's.";
        QTest::newRow("7 - 3, too short")
            << 7.0 << 3.0 << "3"
            << "0"
            << " 25"
            << " 0" << Mistake::None << "Your magnitude is 25 % short of Red's.";
        // The order of the givens decides the right direction: 7 against 3 points along 0, 3
        // against 7 along 180. The same typed 180 is therefore wrong here and right in the rows
        // below.
        QTest::newRow("7 - 3, 360") << 7.0 << 3.0 << "4"
                                    << "360"
                                    << " 0"
                                    << " 100" << Mistake::WholeTurnsOff << turn.arg("360", "0");
        QTest::newRow("7 - 3, 180") << 7.0 << 3.0 << "4"
                                    << "180"
                                    << " 0"
                                    << " 100" << Mistake::SupplementaryDirection
                                    << FeedbackText(Mistake::SupplementaryDirection);
        QTest::newRow("3 - 7, right") << 3.0 << 7.0 << "4"
                                      << "180"
                                      << " 0"
                                      << " 0" << Mistake::Correct << correct;
        // Directions are compared by value, not by text, so a trailing ".0" costs nothing.
        QTest::newRow("3 - 7, 180.0") << 3.0 << 7.0 << "4"
                                      << "180.0"
                                      << " 0"
                                      << " 0" << Mistake::Correct << correct;
        // As a share of 180 this would be 200 % off, yet 100 is expected: in these rows the
        // direction error is either 0 or 100, whatever the distance. GradeAtAnAngle does give
        // larger figures, such as 800 for a turn.
        QTest::newRow("3 - 7, -180") << 3.0 << 7.0 << "4"
                                     << "-180"
                                     << " 0"
                                     << " 100" << Mistake::WholeTurnsOff << turn.arg("-180", "180");
        QTest::newRow("3 - 7, 540") << 3.0 << 7.0 << "4"
                                    << "540"
                                    << " 0"
                                    << " 100" << Mistake::WholeTurnsOff << turn.arg("540", "180");
        QTest::newRow("3 - 7, 0") << 3.0 << 7.0 << "4"
                                  << "0"
                                  << " 0"
                                  << " 100" << Mistake::SupplementaryDirection
                                  << FeedbackText(Mistake::SupplementaryDirection);
        // Half a degree is enough for the full 100 here. The 2 degrees of tolerance checked in the
        // sweep for the angle grader do not apply to opposite vectors.
        QTest::newRow("3 - 7, half a degree off") << 3.0 << 7.0 << "4"
                                                  << "180.5"
                                                  << " 0"
                                                  << " 100" << Mistake::None
                                                  << "Your direction is 0.5° counter-clockwise "
                                                     "of Red's.";
        // 10 is 3 + 7 where 4 was wanted: (4 - 10) / 4 = -150 %, negative because the answer is
        // too long.
        QTest::newRow("3 - 7, added") << 3.0 << 7.0 << "10"
                                      << "180"
                                      << "-150"
                                      << " 0" << Mistake::AddedOppositeMagnitudes
                                      << FeedbackText(Mistake::AddedOppositeMagnitudes);
        // With both figures off and no known mistake, the feedback joins two sentences, magnitude
        // first. 20 lies 180 - 20 = 160 degrees clockwise of the answer.
        QTest::newRow("3 - 7, both off")
            << 3.0 << 7.0 << "3"
            << "20"
            << " 25"
            << " 100" << Mistake::None
            << "Your magnitude is 25 % short of Red's. Your direction is 160° clockwise of Red's.";
    }
    void oppositeDirection()
    {
        QFETCH(double, magA);
        QFETCH(double, magB);
        QFETCH(QString, magnitude);
        QFETCH(QString, direction);
        const TypedAnswer typed{magnitude, direction};
        const Check check = GradeOppositeDirection(magA, magB, typed);
        QCOMPARE(check.shown.magnitude, std::abs(magA - magB));
        // Equal magnitudes would give 0 at 0 degrees by this rule; only a smaller first magnitude
        // turns the answer to 180.
        QCOMPARE(check.shown.degrees, magA < magB ? 180.0 : 0.0);
        compareCheck(check, typed);
    }

    void atAnAngle_data()
    {
        // Graded and shown directions are separate columns because the errors are worked out from
        // the graded one, while the advice on what to enter quotes the shown one.
        QTest::addColumn<double>("gradedMagnitude");
        QTest::addColumn<double>("gradedDirection");
        QTest::addColumn<double>("shownDirection");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        addCheckColumns();
        // 6 and 6 at 90 degrees, graded against the answers cut to tenths: 8.4 at 45.
        QTest::newRow("tenths: right") << 8.4 << 45.0 << 45.0 << "8.4"
                                       << "45"
                                       << " 0"
                                       << " 0" << Mistake::Correct << correct;
        // (8.4 - 8) / 8.4 is 4.76 %, cut to 4.7. (45 - 50) / 45 is -11.11 %, and cutting goes
        // downwards, so a negative figure moves away from zero to -11.2.
        QTest::newRow("tenths: 8 and 50")
            << 8.4 << 45.0 << 45.0 << "8"
            << "50"
            << " 4.7"
            << "-11.2" << Mistake::None
            << "Your magnitude is 4.7 % short of Red's. Your direction is 5° counter-clockwise "
               "of Red's.";
        // (45 - 405) / 45 = -800 %. The row after it goes a turn the other way and gives the same
        // figure with the opposite sign, so the sign follows the typed angle, not the size of the
        // miss.
        QTest::newRow("tenths: a turn on")
            << 8.4 << 45.0 << 45.0 << "8.4"
            << "405"
            << " 0"
            << "-800" << Mistake::WholeTurnsOff
            << "405° points the same way as 45°, but this test grades the angle as typed: "
               "enter 45.";
        QTest::newRow("tenths: a turn back")
            << 8.4 << 45.0 << 45.0 << "8.4"
            << "-315"
            << " 0"
            << " 800" << Mistake::WholeTurnsOff
            << "-315° points the same way as 45°, but this test grades the angle as typed: "
               "enter 45.";
        // 12 is 6 + 6, the sum handed to the grader as its third argument, and that match is what
        // gets the mistake its name. The error is (8.4 - 12) / 8.4 = -42.86 %, cut down to -42.9.
        QTest::newRow("tenths: the sum of the lengths")
            << 8.4 << 45.0 << 45.0 << "12"
            << "45"
            << "-42.9"
            << " 0" << Mistake::SummedLengthsAtAnAngle
            << FeedbackText(Mistake::SummedLengthsAtAnAngle);
        // 3 and 4 at 90 degrees, graded against the full answers, shown cut to hundredths.
        const double full = 4.99808845049209;
        // Typing the shown figures must still earn praise although they differ from the graded
        // ones. 4.99 is 0.16 % below the full magnitude and shows as .1; 36.88 is 0.017 % below
        // the full direction and shows as 0.
        const double fullDirection = 36.8863206222047;
        QTest::newRow("full: as shown") << full << fullDirection << 36.88 << "4.99"
                                        << "36.88"
                                        << " .1"
                                        << " 0" << Mistake::Correct << correct;
        QTest::newRow("full: a turn on")
            << full << fullDirection << 36.88 << "4.99"
            << "396.88"
            << " .1"
            << "-976" << Mistake::WholeTurnsOff
            << "396.88° points the same way as 36.88°, but this test grades the angle as typed: "
               "enter 36.88.";
        // The distance is taken from the graded direction and rounded: 36.8863 - 20 = 16.8863
        // gives 16.89. Taken from the shown 36.88 it would be 16.88.
        QTest::newRow("full: clockwise")
            << full << fullDirection << 36.88 << "4.99"
            << "20"
            << " .1"
            << " 45.7" << Mistake::None << "Your direction is 16.89° clockwise of Red's.";
        // A zero answer grades any other direction 100 off: within 2 degrees is no praise.
        QTest::newRow("zero direction")
            << 5.0 << 0.0 << 0.0 << "5"
            << "1"
            << " 0"
            << " 100" << Mistake::None << "Your direction is 1° counter-clockwise of Red's.";
    }
    void atAnAngle()
    {
        QFETCH(double, gradedMagnitude);
        QFETCH(double, gradedDirection);
        QFETCH(double, shownDirection);
        QFETCH(QString, magnitude);
        QFETCH(QString, direction);
        const TypedAnswer typed{magnitude, direction};
        // The lengths and vectors are the same for all rows, including those for 3 and 4, so a row
        // that expects the summed lengths has to type 12, not 7.
        const Check check = GradeAtAnAngle({gradedMagnitude, gradedDirection},
                                           {CutDown(gradedMagnitude, 2), shownDirection}, 12, 0,
                                           {{6, 30}, {6, 0}}, typed);
        QCOMPARE(check.facts.answerMagnitude, gradedMagnitude);
        QCOMPARE(check.facts.answerDirection, gradedDirection);
        QCOMPARE(check.shown.degrees, shownDirection);
        compareCheck(check, typed);
    }

    // A direction beyond 1000 degrees off is told as beyond it, as a wild magnitude is, not as a
    // figure with a power of ten; every nearer figure as it is.
    void aWildDirectionIsToldAsBeyondTheLimit_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("1e999") << "1e999"
                               << "Your direction is > 1000° counter-clockwise of Red's.";
        QTest::newRow("-1e999") << "-1e999"
                                << "Your direction is > 1000° clockwise of Red's.";
        // The right direction is 45, so 1045.5 is 1000.5 degrees off and 1045 exactly 1000. The
        // limit itself is still told as a figure; only what lies beyond it is not.
        QTest::newRow("past the limit") << "1045.5"
                                        << "Your direction is > 1000° counter-clockwise of Red's.";
        QTest::newRow("at the limit") << "1045"
                                      << "Your direction is 1000° counter-clockwise of Red's.";
        QTest::newRow("past the limit, clockwise")
            << "-956"
            << "Your direction is > 1000° clockwise of Red's.";
        QTest::newRow("near") << "200"
                              << "Your direction is 155° counter-clockwise of Red's.";
    }
    void aWildDirectionIsToldAsBeyondTheLimit()
    {
        QFETCH(QString, direction);
        QFETCH(QString, feedback);
        // The magnitude typed is the right one, so the feedback holds the sentence on direction
        // alone.
        const Check check =
            GradeAtAnAngle({8.4, 45}, {8.4, 45}, 12, 0, {{6, 0}, {6, 90}}, {"8.4", direction});
        QCOMPARE(check.feedback, feedback);
    }

    // A magnitude error beyond 1000 % is told as beyond it, as the results show it, not as a
    // figure of hundreds of digits.
    void aWildMagnitudeIsToldAsBeyondTheLimit_data()
    {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("1e308") << "1e308"
                               << "Your magnitude is > 1000 % over Red's.";
        // Against an answer of 7, 78 is 1014 % over and 77 exactly 1000 %, the last figure told as
        // it is. Below, -80 is 87 short of 7, or 1242 %, so the limit holds on both sides.
        QTest::newRow("past the limit") << "78"
                                        << "Your magnitude is > 1000 % over Red's.";
        QTest::newRow("at the limit") << "77"
                                      << "Your magnitude is 1000 % over Red's.";
        QTest::newRow("ten times") << "70"
                                   << "Your magnitude is 900 % over Red's.";
        QTest::newRow("far below zero") << "-80"
                                        << "Your magnitude is > 1000 % short of Red's.";
    }
    void aWildMagnitudeIsToldAsBeyondTheLimit()
    {
        QFETCH(QString, magnitude);
        QFETCH(QString, feedback);
        // 3 and 4 along 0: 7 at 0.
        QCOMPARE(GradeSameDirection(3, 4, {magnitude, QStringLiteral("0")}).feedback, feedback);
    }

    // 360, -180 and 0 against 0 and 180 in every kind of problem: an answer graded 100 % or more
    // off is never praised, and every answer not praised gets a line of its own.
    void neverPraisesWhatIsGradedWhollyWrong()
    {
        // The magnitude is 4 and right in each problem below (1 + 3, 7 - 3 and the given 4), so
        // the direction alone decides the verdict.
        const QStringList typedDirections{"360", "-180", "0", "180", "540", "-360"};
        std::vector<Check> checks;
        for (const QString &direction : typedDirections) {
            const TypedAnswer typed{QStringLiteral("4"), direction};
            checks.push_back(GradeSameDirection(1, 3, typed));
            checks.push_back(GradeOppositeDirection(7, 3, typed));
            checks.push_back(GradeOppositeDirection(3, 7, typed));
            for (const double answer : {0.0, 180.0})
                checks.push_back(
                    GradeAtAnAngle({4, answer}, {4, answer}, 9, 1, {{5, 0}, {4, 90}}, typed));
        }
        int praised = 0;
        for (const Check &check : checks) {
            const bool whollyWrong = std::abs(check.facts.magnitudeError) >= 100 ||
                                     std::abs(check.facts.directionError) >= 100;
            const QString what = check.typed.direction + QStringLiteral(" for ") +
                                 QString::number(check.shown.degrees);
            QVERIFY2(!(whollyWrong && check.mistake == Mistake::Correct), qPrintable(what));
            // Holds in both directions: praise appears for Mistake::Correct and for nothing else,
            // so no other verdict may borrow that line.
            QCOMPARE(check.feedback == correct, check.mistake == Mistake::Correct);
            QVERIFY2(!check.feedback.isEmpty(), qPrintable(what));
            praised += check.mistake == Mistake::Correct ? 1 : 0;
        }
        // 0 for 0 (same, opposite, at an angle) and 180 for 180 (opposite, at an angle).
        QCOMPARE(praised, 5);
    }

    // A sweep of random problems and answers: the angle grader gives the figures of the
    // window's arithmetic (PercentErrors on its values), praises only answers within the
    // tolerance as typed, and names or describes every other.
    void sweepAgreesWithTheWindowsArithmetic()
    {
        // The fixed seed repeats the same run on one standard library. The distributions may draw
        // other values on another library, so the checks below must not rely on particular
        // numbers.
        std::mt19937 random(29);
        std::uniform_real_distribution<double> magnitude(0.5, 20);
        std::uniform_real_distribution<double> direction(-180, 180);
        // Slips reach 3 either way, in percent for the magnitude and in degrees for the direction,
        // so answers fall on both sides of the tolerance of 2. Magnitudes start at 0.5, which
        // keeps the percentage from dividing by zero.
        std::uniform_real_distribution<double> slip(-3, 3);
        std::uniform_int_distribution<int> turns(-2, 2);
        for (int round = 0; round < 2000; ++round) {
            LessonState state;
            state.answerMag = CutDown(magnitude(random), 1);
            state.answerAngle = CutDown(direction(random), 1);
            const double typedMagnitude = state.answerMag * (1 + slip(random) / 100);
            const double typedDirection = state.answerAngle + slip(random) + 360 * turns(random);
            const TypedAnswer typed{QString::number(typedMagnitude, 'f', 2),
                                    QString::number(typedDirection, 'f', 2)};
            // The values are read back from the text with its two decimals, not taken from the
            // doubles above, since the grader sees only the text. All four figures must be set
            // before PercentErrors works on them.
            state.measuredMag = TextValue(typed.magnitude);
            state.measuredAngle = TextValue(typed.direction);
            PercentErrors(state);
            const Polar answer{state.answerMag, state.answerAngle};
            const Check check =
                GradeAtAnAngle(answer, answer, 30, 0, {{10, 0}, {10, 90}, {10, 180}}, typed);
            QCOMPARE(NumberText(check.facts.magnitudeError), NumberText(state.magError));
            QCOMPARE(NumberText(check.facts.directionError), NumberText(state.angleError));
            // Being near is not enough when the right angle is small: 3.1 typed for 1.5 is within
            // 2 degrees but 106 % off, and must not be praised. An answer a whole turn away
            // already fails the 2 degrees, as it is at least 357 off.
            const bool within =
                std::abs(state.measuredMag - state.answerMag) <= 0.02 * state.answerMag &&
                std::abs(state.measuredAngle - state.answerAngle) <= 2 &&
                std::abs(state.angleError) < 100;
            QCOMPARE(check.mistake == Mistake::Correct, within);
            QVERIFY(!check.feedback.isEmpty());
        }
    }
};

QTEST_MAIN(GradingTest)
#include "tst_grading.moc"

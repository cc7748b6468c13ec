/*
 * Checks what a student is told after a magnitude and a direction have been checked: Diagnose
 * picks one Mistake from a CheckFacts, and FeedbackText and ShownFeedback word the line for it.
 * Table rows put answers just inside and just outside the tolerances and settle which rule wins
 * where two fit. Further tests cover a grade that overrules the tolerance, the colours named in
 * the text and the number style of a language. The last test sends seeded random checks from facts
 * to kept line and on to the line shown.
 */
#include "runtime/core/Diagnosis.h"
#include "runtime/core/NumberRules.h"

#include <QSet>
#include <QTest>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

using namespace quorvane;

// Lets a test table carry the enum in a column and QFETCH take it out by type. The macro has to
// stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(quorvane::Mistake)
Q_DECLARE_METATYPE(quorvane::ProblemKind)

// The likely mistake named after a check: each rule on its own case, and near misses on both
// sides of each tolerance.
class DiagnosisTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTheLikelyMistake_data()
    {
        // Rows stream their values in this order: the typed figures, then the right answer, then
        // the sum and difference of the lengths. Six columns are doubles, so two swapped figures
        // would still compile.
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("direction");
        QTest::addColumn<double>("answerMagnitude");
        QTest::addColumn<double>("answerDirection");
        QTest::addColumn<double>("sum");
        QTest::addColumn<double>("difference");
        QTest::addColumn<Mistake>("mistake");

        const auto angle = ProblemKind::AtAnAngle;
        const auto same = ProblemKind::SameDirection;
        const auto opposite = ProblemKind::OppositeDirection;
        // 6 and 6 at 90 degrees: 8.485 at 45.02 degrees, shown cut as 8.48 and 45.02.
        const double r = 8.48528;
        QTest::newRow("exact") << angle << r << 45.02 << r << 45.02 << 12.0 << 0.0
                               << Mistake::Correct;
        // 8.4 is 1 % short of 8.48528 and 45.0 is 0.02 degrees off, so copying cut figures is
        // still right.
        QTest::newRow("cut answer")
            << angle << 8.4 << 45.0 << r << 45.02 << 12.0 << 0.0 << Mistake::Correct;
        // The factors in these rows stand 0.01 % to either side of the 2 % limit and not on it,
        // where the rounding of a double would decide.
        QTest::newRow("magnitude 2 % over")
            << angle << r * 1.0199 << 45.0 << r << 45.02 << 12.0 << 0.0 << Mistake::Correct;
        QTest::newRow("magnitude just past 2 %")
            << angle << r * 1.0201 << 45.0 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
        QTest::newRow("magnitude just under 2 % short")
            << angle << r * 0.9801 << 45.0 << r << 45.02 << 12.0 << 0.0 << Mistake::Correct;
        QTest::newRow("magnitude past 2 % short")
            << angle << r * 0.9799 << 45.0 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
        // Exactly 2 degrees off still counts as right, above and below; 47.1 is 2.08 off and does
        // not.
        QTest::newRow("direction 2 degrees off")
            << angle << r << 47.02 << r << 45.02 << 12.0 << 0.0 << Mistake::Correct;
        QTest::newRow("direction past 2 degrees")
            << angle << r << 47.1 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
        QTest::newRow("direction under by 2")
            << angle << r << 43.02 << r << 45.02 << 12.0 << 0.0 << Mistake::Correct;

        // 5 and 1 at 150 degrees: 4.17 at 143.12 degrees, pointing left.
        const auto calculator = Mistake::CalculatorDirection;
        const auto supplement = Mistake::SupplementaryDirection;
        // 180 - 143.12 = 36.88. In the next two rows 38.8 is 1.92 degrees from that and still
        // counts, while 39.0 is 2.12 away and does not.
        QTest::newRow("180 less the answer")
            << angle << 4.17 << 36.88 << 4.17 << 143.12 << 6.0 << 4.0 << supplement;
        QTest::newRow("supplement, 2 degrees off")
            << angle << 4.17 << 38.8 << 4.17 << 143.12 << 6.0 << 4.0 << supplement;
        QTest::newRow("supplement past 2 degrees")
            << angle << 4.17 << 39.0 << 4.17 << 143.12 << 6.0 << 4.0 << Mistake::None;
        // The supplement is named only beside a right magnitude, and 5.0 is about 20 % over 4.17.
        QTest::newRow("supplement, magnitude wrong")
            << angle << 5.0 << 36.88 << 4.17 << 143.12 << 6.0 << 4.0 << Mistake::None;
        QTest::newRow("supplement, a turn on")
            << angle << 4.17 << 396.88 << 4.17 << 143.12 << 6.0 << 4.0 << supplement;
        // 180 + 36.88 = 216.88, which is -143.12 a whole turn back: the supplement, too, is
        // compared around the circle.
        QTest::newRow("supplement of a direction below the axis")
            << angle << 4.17 << -143.12 << 4.17 << -36.88 << 6.0 << 4.0 << supplement;

        // What a calculator's arctangent gives for a resultant pointing left: 180 degrees off.
        QTest::newRow("calculator: the answer less 180")
            << angle << 4.17 << -36.88 << 4.17 << 143.12 << 6.0 << 4.0 << calculator;
        // 143.12 + 180 = 323.12, the same direction as the -36.88 of the row before, one turn on.
        QTest::newRow("calculator: the answer plus 180")
            << angle << 4.17 << 323.12 << 4.17 << 143.12 << 6.0 << 4.0 << calculator;
        // -34.89 and -38.87 lie 1.99 degrees to either side of -36.88; -34.8 and -38.96, further
        // down, lie 2.08 away.
        QTest::newRow("calculator: 2 degrees off")
            << angle << 4.17 << -34.89 << 4.17 << 143.12 << 6.0 << 4.0 << calculator;
        QTest::newRow("calculator: 2 degrees off the other way")
            << angle << 4.17 << -38.87 << 4.17 << 143.12 << 6.0 << 4.0 << calculator;
        QTest::newRow("calculator: past 2 degrees")
            << angle << 4.17 << -34.8 << 4.17 << 143.12 << 6.0 << 4.0 << Mistake::None;
        QTest::newRow("calculator: past 2 degrees the other way")
            << angle << 4.17 << -38.96 << 4.17 << 143.12 << 6.0 << 4.0 << Mistake::None;
        QTest::newRow("calculator: magnitude past 2 %")
            << angle << 4.17 * 1.0201 << -36.88 << 4.17 << 143.12 << 6.0 << 4.0 << Mistake::None;
        QTest::newRow("calculator: magnitude within 2 %")
            << angle << 4.17 * 0.9801 << -36.88 << 4.17 << 143.12 << 6.0 << 4.0 << calculator;
        // Blue 3 at 150, Green 2 and Yellow 4 turned 60: 4.0 at -173.2 degrees as shown; the
        // arctangent of y / x gives 6.88.
        QTest::newRow("calculator: three vectors")
            << angle << 4.0 << 6.8 << 4.0 << -173.2 << 9.0 << 0.0 << calculator;
        // 179 - 180 = -1, but the supplement, 1, is only 2 degrees away and fits as well. The
        // calculator slip has to win.
        QTest::newRow("calculator: across 180, from just under")
            << angle << 4.0 << -1.0 << 4.0 << 179.0 << 9.0 << 0.0 << calculator;
        QTest::newRow("calculator: across 180, from just over")
            << angle << 4.0 << 1.0 << 4.0 << -179.0 << 9.0 << 0.0 << calculator;
        // Both rules fit exactly: 180 - 180 = 0 is the supplement and also the answer turned by
        // half a circle. At an angle the calculator slip is named; the same directions in an
        // opposite-direction problem, further down, give the supplement.
        QTest::newRow("calculator: straight left")
            << angle << 4.0 << 0.0 << 4.0 << 180.0 << 9.0 << 0.0 << calculator;
        // The rule starts just past 90 degrees, where the resultant begins to point left: 91 - 180
        // = -89.
        QTest::newRow("calculator: just left of up")
            << angle << 4.0 << -89.0 << 4.0 << 91.0 << 9.0 << 0.0 << calculator;
        // A resultant pointing right gets its direction from the arctangent: no calculator slip.
        QTest::newRow("opposite of an answer pointing right")
            << angle << 4.0 << 210.0 << 4.0 << 30.0 << 9.0 << 0.0 << Mistake::None;
        // -91 points just left of straight down, so the rule applies. In the next row 89 points
        // just right of straight up and it does not, although the typed direction is 180 degrees
        // off in both.
        QTest::newRow("opposite of an answer just left of down")
            << angle << 4.0 << 89.0 << 4.0 << -91.0 << 9.0 << 0.0 << calculator;
        QTest::newRow("opposite of an answer just right of up")
            << angle << 4.0 << -91.0 << 4.0 << 89.0 << 9.0 << 0.0 << Mistake::None;

        // Praise only for the direction as typed; modulo 360 it is right, but not the figure
        // graded. Also across +-180.
        QTest::newRow("a turn on")
            << angle << r << 405.02 << r << 45.02 << 12.0 << 0.0 << Mistake::WholeTurnsOff;
        // -316.98 + 360 = 43.02, which is 2 degrees under 45.02.
        QTest::newRow("a turn back, 2 degrees off")
            << angle << r << -316.98 << r << 45.02 << 12.0 << 0.0 << Mistake::WholeTurnsOff;
        // Whole turns are named only beside a right magnitude; 3.0 for 8.49 leaves nothing to
        // name.
        QTest::newRow("a turn on, magnitude wrong")
            << angle << 3.0 << 405.02 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
        // -179 is 181 on the circle, 1.5 degrees from 179.5, yet the figures as typed are 358.5
        // apart. That makes it WholeTurnsOff and not Correct. In the next row -178.4 is 181.6,
        // which is 2.1 away.
        QTest::newRow("across 180")
            << angle << 4.0 << -179.0 << 4.0 << 179.5 << 9.0 << 0.0 << Mistake::WholeTurnsOff;
        QTest::newRow("across 180, past 2 degrees")
            << angle << 4.0 << -178.4 << 4.0 << 179.5 << 9.0 << 0.0 << Mistake::None;

        // 7 and 3 in opposite directions: 4 at 0 degrees.
        QTest::newRow("opposite: added") << opposite << 10.0 << 0.0 << 4.0 << 0.0 << 10.0 << 4.0
                                         << Mistake::AddedOppositeMagnitudes;
        // The 2 % is taken of the sum, 10, and not of the right answer, 4: the limit is 10.2, so
        // 10.19 is named and 10.21 is not.
        QTest::newRow("opposite: added, within 2 %")
            << opposite << 10.19 << 0.0 << 4.0 << 0.0 << 10.0 << 4.0
            << Mistake::AddedOppositeMagnitudes;
        QTest::newRow("opposite: past 2 % of the sum")
            << opposite << 10.21 << 0.0 << 4.0 << 0.0 << 10.0 << 4.0 << Mistake::None;
        QTest::newRow("opposite: 0 for 180, no calculator there")
            << opposite << 4.0 << 0.0 << 4.0 << 180.0 << 10.0 << 4.0 << supplement;
        QTest::newRow("opposite: 180 for 0") << opposite << 4.0 << 180.0 << 4.0 << 0.0 << 10.0
                                             << 4.0 << Mistake::SupplementaryDirection;
        QTest::newRow("same: the sum is right")
            << same << 10.0 << 0.0 << 10.0 << 0.0 << 10.0 << 4.0 << Mistake::Correct;
        QTest::newRow("same: subtracted") << same << 4.0 << 0.0 << 10.0 << 0.0 << 10.0 << 4.0
                                          << Mistake::SubtractedSameMagnitudes;
        // Here the 2 % is of the difference, 4, which puts the limit at 4.08, between this row's
        // 4.07 and the 4.09 of the next.
        QTest::newRow("same: subtracted, within 2 %") << same << 4.07 << 0.0 << 10.0 << 0.0 << 10.0
                                                      << 4.0 << Mistake::SubtractedSameMagnitudes;
        QTest::newRow("same: past 2 % of the difference")
            << same << 4.09 << 0.0 << 10.0 << 0.0 << 10.0 << 4.0 << Mistake::None;
        // In opposite directions the difference is the right magnitude, so only the 5 degrees are
        // wrong and no rule names them.
        QTest::newRow("opposite: the difference is no mistake named")
            << opposite << 4.0 << 5.0 << 4.0 << 0.0 << 10.0 << 4.0 << Mistake::None;
        QTest::newRow("angle: the sum of the lengths")
            << angle << 12.0 << 45.0 << r << 45.02 << 12.0 << 0.0
            << Mistake::SummedLengthsAtAnAngle;
        QTest::newRow("angle: within 2 % of the sum")
            << angle << 12.0 * 1.0199 << 45.0 << r << 45.02 << 12.0 << 0.0
            << Mistake::SummedLengthsAtAnAngle;
        QTest::newRow("angle: past 2 % of the sum")
            << angle << 12.0 * 1.0201 << 45.0 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
        // The counterpart for the same direction: the sum is the right magnitude, and 3 degrees
        // off has no name.
        QTest::newRow("same: the sum is no mistake there")
            << same << 10.0 << 3.0 << 10.0 << 0.0 << 10.0 << 4.0 << Mistake::None;

        // 0.78 radians are 44.7 degrees, close enough to 45.02. The magnitude, 8.0, is 5.7 %
        // short, so this rule does not ask for a right one.
        QTest::newRow("radians") << angle << 8.0 << 0.78 << r << 45.02 << 12.0 << 0.0
                                 << Mistake::RadiansForDegrees;
        QTest::newRow("radians, magnitude right too")
            << angle << r << 0.79 << r << 45.02 << 12.0 << 0.0 << Mistake::RadiansForDegrees;
        // 0.83 radians are 47.56 degrees, 2.54 past the answer.
        QTest::newRow("radians past 2 degrees")
            << angle << 8.0 << 0.83 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
        // A typed 0 is 0 in radians and in degrees, and so within 2 degrees of 1.5. Small answers
        // must stay out of the rule, or a plain 0 would be called radians.
        QTest::newRow("a small answer is no radians")
            << angle << 8.0 << 0.0 << r << 1.5 << 12.0 << 0.0 << Mistake::None;
        // Both rules fit, 12 as the sum and 0.78 as radians; the sum has to be tried first.
        QTest::newRow("the sum before radians") << angle << 12.0 << 0.78 << r << 45.02 << 12.0
                                                << 0.0 << Mistake::SummedLengthsAtAnAngle;
        // The typed 0 equals the difference of 0, but at an angle that must not be read as a
        // subtraction.
        QTest::newRow("nothing typed")
            << angle << 0.0 << 0.0 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
        QTest::newRow("beyond every rule")
            << angle << 3.0 << 120.0 << r << 45.02 << 12.0 << 0.0 << Mistake::None;
    }
    void namesTheLikelyMistake()
    {
        QFETCH(ProblemKind, kind);
        QFETCH(double, magnitude);
        QFETCH(double, direction);
        QFETCH(double, answerMagnitude);
        QFETCH(double, answerDirection);
        QFETCH(double, sum);
        QFETCH(double, difference);
        QFETCH(Mistake, mistake);
        // Filled by position, so the values must keep the order of the struct's fields. The fields
        // left out keep their defaults; no grade is given here and the tolerances alone decide.
        const CheckFacts facts{kind, magnitude, direction, answerMagnitude, answerDirection,
                               sum,  difference};
        QCOMPARE(Diagnose(facts), mistake);
        // Every check gets a line: the mistake's own text where it has one.
        const QString line = FeedbackText(facts);
        QVERIFY(!line.isEmpty());
        // None and WholeTurnsOff have no fixed text, so for them the line only has to be
        // non-empty.
        if (!FeedbackText(mistake).isEmpty())
            QCOMPARE(line, FeedbackText(mistake));
    }

    // An answer graded 100 % off is not praised, however close it is: a direction graded all or
    // nothing, or against an answer of 0.
    void theGradeOverrulesTheTolerance_data()
    {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<double>("direction");
        QTest::addColumn<double>("answerDirection");
        QTest::addColumn<double>("directionError");
        QTest::addColumn<QString>("line");
        QTest::newRow("same, a degree up")
            << ProblemKind::SameDirection << 1.0 << 0.0 << 100.0
            << QStringLiteral("Your direction is 1° counter-clockwise of Red's.");
        // From 180 to 179 is a turn clockwise: a typed direction below the right one reads as
        // clockwise, one above it as counter-clockwise.
        QTest::newRow("opposite, just under 180")
            << ProblemKind::OppositeDirection << 179.0 << 180.0 << 100.0
            << QStringLiteral("Your direction is 1° clockwise of Red's.");
        QTest::newRow("at an angle, against 0")
            << ProblemKind::AtAnAngle << -1.5 << 0.0 << 100.0
            << QStringLiteral("Your direction is 1.5° clockwise of Red's.");
    }
    void theGradeOverrulesTheTolerance()
    {
        QFETCH(ProblemKind, kind);
        QFETCH(double, direction);
        QFETCH(double, answerDirection);
        QFETCH(double, directionError);
        QFETCH(QString, line);
        // The typed and right magnitudes are both 4.0, so the expected line speaks of the
        // direction alone.
        CheckFacts facts{kind, 4.0, direction, 4.0, answerDirection, 10.0, 2.0};
        QCOMPARE(Diagnose(facts), Mistake::Correct); // no grade given: within the tolerance
        facts.directionError = directionError;
        QCOMPARE(Diagnose(facts), Mistake::None);
        QCOMPARE(FeedbackText(facts), line);
    }

    // The sum of the lengths names what was added, by the colours the screen shows.
    void theSumNamesTheVectorsByColour_data()
    {
        QTest::addColumn<int>("vectorCount");
        QTest::addColumn<QString>("text");
        const QString rest = QStringLiteral(
            " is only the sum of the lengths; at an angle the resultant is shorter.");
        QTest::newRow("two vectors") << 2 << QStringLiteral("Blue + Green") + rest;
        QTest::newRow("three vectors") << 3 << QStringLiteral("Blue + Green + Yellow") + rest;
    }
    void theSumNamesTheVectorsByColour()
    {
        QFETCH(int, vectorCount);
        QFETCH(QString, text);
        // The typed magnitude equals the sum, 9.0. The direction is 20 degrees off as well, which
        // does not keep the sum from being named.
        CheckFacts facts{ProblemKind::AtAnAngle, 9.0, 20.0, 4.1, 40.0, 9.0, 0.0};
        facts.vectorCount = vectorCount;
        QCOMPARE(FeedbackText(facts), text);
        // The count reaches the text in two ways, as a field of the facts or as an argument, and
        // both must give the same words.
        QCOMPARE(FeedbackText(Mistake::SummedLengthsAtAnAngle, vectorCount), text);
        QVERIFY(!text.contains(QLatin1String("A +")));
    }

    // Each mistake a rule names has a text of its own, a whole sentence; the two whose line is
    // made from the figures have none.
    void everyMistakeHasItsText()
    {
        QStringList texts;
        // Relies on None being 0, WholeTurnsOff being the last enumerator and no gaps between. A
        // mistake added after WholeTurnsOff would not be visited.
        for (int index = int(Mistake::None); index <= int(Mistake::WholeTurnsOff); ++index) {
            const auto mistake = Mistake(index);
            const QString text = FeedbackText(mistake, 3);
            if (mistake == Mistake::None || mistake == Mistake::WholeTurnsOff) {
                QCOMPARE(text, QString());
                continue;
            }
            // A percent sign would point to a place marker such as %1 that was never filled.
            QVERIFY2(text.endsWith(u'.') && !text.contains(u'%'), qPrintable(text));
            QVERIFY2(!texts.contains(text), qPrintable(text));
            texts.append(text);
        }
        // Counted from None as 0, the loop meets WholeTurnsOff + 1 values; less the two without a
        // text, WholeTurnsOff - 1 remain.
        QCOMPARE(texts.size(), int(Mistake::WholeTurnsOff) - 1);
        QCOMPARE(FeedbackText(Mistake::Correct), QStringLiteral("Correct."));
    }

    // The line shown is made from the same facts as the line kept: its figures take the
    // student's separator (and, among right-to-left words, stay whole), while the kept line
    // keeps its full stops whatever the student's language.
    void theShownLineTakesTheStudentsFigures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        const QString kept = QStringLiteral(
            "Your magnitude is 12.5 % short of Red's. Your direction is 2.25° clockwise of Red's.");
        QTest::newRow("en") << QStringLiteral("en") << kept;
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringLiteral("Your magnitude is 12,5 % short of Red's. Your "
                                              "direction is 2,25° clockwise of Red's.");
        // U+2066 and U+2069 enclose the figure as a left-to-right run, so that it is not reordered
        // among right-to-left words, and U+066B is the Arabic decimal separator. The percent and
        // degree signs stay outside the enclosed run.
        QTest::newRow("ar") << QStringLiteral("ar")
                            << QStringLiteral("Your magnitude is \u206612\u066b5\u2069 % short of "
                                              "Red's. Your direction is \u20662\u066b25\u2069° "
                                              "clockwise of Red's.");
    }
    void theShownLineTakesTheStudentsFigures()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        // 7 for 8 is 12.5 % short, and 27.75 for 30 is 2.25 degrees clockwise. The direction error
        // below is that gap in percent of 30, while the line gives it in degrees.
        CheckFacts facts{ProblemKind::AtAnAngle, 7.0, 27.75, 8.0, 30.0, 20.0, 2.0};
        facts.magnitudeError = 12.5;
        facts.directionError = 7.5;
        QCOMPARE(ShownFeedback(facts, NumberConventionOf(language)), shown);
        QCOMPARE(FeedbackText(facts),
                 QStringLiteral("Your magnitude is 12.5 % short of Red's. Your direction is "
                                "2.25° clockwise of Red's."));
    }

    // A kept line worded again for the student reads as the line the student was shown when the
    // check was made, over seeded checks of every kind: right answers, each likely mistake, the
    // whole-turns line, figures of every size. A line that is none of the program's own is given
    // back as it is.
    void aKeptLineIsWordedAsItWasShown()
    {
        // The fixed seed repeats the same checks on every run with one standard library; another
        // library's distributions may draw other figures.
        std::mt19937_64 random(20261217);
        const auto uniform = [&random](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        // The distribution includes both its ends, so count - 1 keeps the result a valid index.
        const auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        const std::array<NumberConvention, 3> conventions = {
            NumberConventionOf(QStringLiteral("en")), NumberConventionOf(QStringLiteral("de")),
            NumberConventionOf(QStringLiteral("ar"))};
        QSet<Mistake> named;
        for (int check = 0; check < 4000; ++check) {
            CheckFacts facts;
            facts.kind = std::array{ProblemKind::SameDirection, ProblemKind::OppositeDirection,
                                    ProblemKind::AtAnAngle}[std::size_t(pick(3))];
            facts.vectorCount = 1 + pick(3);
            const double a = std::round(uniform(1, 10) * 10) / 10;
            const double b = std::round(uniform(1, 10) * 10) / 10;
            facts.sumOfMagnitudes = a + b;
            facts.differenceOfMagnitudes = std::abs(a - b);
            // Kept at 0.5 or more because the magnitude error below divides by it.
            facts.answerMagnitude = std::round(uniform(0.5, 20) * 100) / 100;
            facts.answerDirection = std::round(uniform(-180, 360) * 100) / 100;
            // The right magnitude, the sum and the difference are offered on purpose, since a
            // random figure would seldom come within 2 % of them. 1e308 also drives the percentage
            // past the range of a double: even 1e308 / 20 * 100 overflows, so the error becomes
            // minus infinity and still has to be worded.
            const double magnitudes[] = {facts.answerMagnitude,
                                         facts.sumOfMagnitudes,
                                         facts.differenceOfMagnitudes,
                                         uniform(0, 40),
                                         1e308,
                                         std::round(uniform(0, 40))};
            // The first five entries fit one case each: right, calculator slip, supplement, a turn
            // on, and radians. The last two give arbitrary and enormous directions.
            const double turns[] = {facts.answerDirection,
                                    facts.answerDirection + 180,
                                    180 - facts.answerDirection,
                                    facts.answerDirection + 360,
                                    facts.answerDirection * std::numbers::pi / 180,
                                    uniform(-720, 720),
                                    -1e308};
            facts.typedMagnitude = magnitudes[pick(int(std::size(magnitudes)))];
            facts.typedDirection = turns[pick(int(std::size(turns)))];
            facts.magnitudeError =
                (facts.answerMagnitude - facts.typedMagnitude) / facts.answerMagnitude * 100;
            // Against an answer of 0 a percentage would divide by zero, so the error is set to 0.
            facts.directionError =
                facts.answerDirection == 0
                    ? 0
                    : (facts.answerDirection - facts.typedDirection) / facts.answerDirection * 100;
            // About one check in four carries the right direction rounded to tenths, such as 143.1
            // for 143.12. The others leave the field at its default, so both cases are worded.
            if (pick(4) == 0)
                facts.shownDirection = std::round(facts.answerDirection * 10) / 10;
            // Repeats count once in the set. A kind that no check reaches makes the count after
            // the loop fall short.
            named.insert(Diagnose(facts));
            // Worded once, without a convention. Each convention must then turn this one line into
            // what ShownFeedback makes straight from the facts.
            const QString kept = FeedbackText(facts);
            for (const NumberConvention &numbers : conventions) {
                QCOMPARE(ShownKeptFeedback(kept, numbers), ShownFeedback(facts, numbers));
            }
        }
        // Every kind of line was met.
        QCOMPARE(named.size(), int(Mistake::WholeTurnsOff) + 1);
        // An empty line, one without its figure and one with a sentence too many: looking partly
        // like the program's own wording is not enough to be worded again.
        for (const QString &other :
             {QString(), QStringLiteral("Your magnitude is short."),
              QStringLiteral("Your magnitude is 3 % short of Red's. Something else.")})
            QCOMPARE(ShownKeptFeedback(other, conventions[1]), other);
    }
};

QTEST_MAIN(DiagnosisTest)
#include "tst_diagnosis.moc"

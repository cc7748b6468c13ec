#include "runtime/core/Grading.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/ProblemSetFile.h"
#include "runtime/core/RandomSource.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::Mistake)

namespace {

const QString correct = QStringLiteral("Correct.");

QString dataFile(const char *name)
{
    return QStringLiteral(QUORVANE_DATA_DIR "/") + QLatin1String(name);
}

// A table holding only `degrees`, as entry 1.
AngleTable tableOf(double degrees)
{
    AngleTable table;
    table.entries[0] = degrees;
    table.angleCount = 1;
    return table;
}

// The figures a window shows of a check: the answer graded against, the answer as the table
// shows it, and both errors as the table shows them.
struct Shown
{
    double gradedMagnitude;
    double gradedDirection;
    QString magnitude;
    QString direction;
    QString magnitudeError;
    QString directionError;
};

void addColumns()
{
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("gradedMagnitude");
    QTest::addColumn<double>("gradedDirection");
    QTest::addColumn<QString>("shownMagnitude");
    QTest::addColumn<QString>("shownDirection");
    QTest::addColumn<QString>("magnitudeError");
    QTest::addColumn<QString>("directionError");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("feedback");
}

TypedAnswer fetchTyped()
{
    QFETCH(QString, magnitude);
    QFETCH(QString, direction);
    return {magnitude, direction};
}

void compareWithRow(const Check &check)
{
    QFETCH(double, gradedMagnitude);
    QFETCH(double, gradedDirection);
    QFETCH(QString, shownMagnitude);
    QFETCH(QString, shownDirection);
    QFETCH(QString, magnitudeError);
    QFETCH(QString, directionError);
    QFETCH(Mistake, mistake);
    QFETCH(QString, feedback);
    QCOMPARE(check.facts.answerMagnitude, gradedMagnitude);
    QCOMPARE(check.facts.answerDirection, gradedDirection);
    QCOMPARE(NumberText(check.shown.magnitude), shownMagnitude);
    QCOMPARE(NumberText(check.shown.degrees), shownDirection);
    QCOMPARE(ErrorText(check.facts.magnitudeError), magnitudeError);
    QCOMPARE(ErrorText(check.facts.directionError), directionError);
    QCOMPARE(check.mistake, mistake);
    QCOMPARE(check.feedback, feedback);
}

// The arithmetic the windows have always graded with, written out again in long double: degrees
// become radians with 3.14, radians become degrees with 3.14159265358979.
constexpr long double roughPi = 3.14L;
constexpr long double longPi = 3.14159265358979L;

// Degrees of the sum with components (x, y), the side of the vertical given.
long double directionOf(long double x, long double y, bool pointsLeft)
{
    const long double right = std::atan(y / std::abs(x)) * 180 / longPi;
    if (!pointsLeft)
        return right;
    return right >= 0 ? 180 - right : -180 - right;
}

// B along 0, A at `theta` degrees: the law of cosines on the angle between them at B's tip.
// Which side of the vertical is told in double with the exact pi, as the windows tell it: where
// the sum stands straight up in exact figures (6 at 120 and 3), that is what decides.
Polar twoVectorSum(double magA, double magB, double theta)
{
    const bool pointsLeft = magB + magA * std::cos(theta * std::numbers::pi / 180) < 0;
    const long double a = magA;
    const long double b = magB;
    const long double between = roughPi * (180 - theta) / 180;
    const long double x = b - a * std::cos(between);
    const long double y = a * std::sin(between);
    const long double length = std::sqrt(a * a + b * b - 2 * a * b * std::cos(between));
    if (length == 0)
        return {};
    return {double(length), double(directionOf(x, y, pointsLeft))};
}

// A along 0, B at `angleB`, C turned `turnC` on from B: the sum of the components.
Polar threeVectorSum(long double magA, long double magB, long double magC, long double angleB,
                     long double turnC)
{
    const long double b = angleB * roughPi / 180;
    const long double c = (angleB + turnC) * roughPi / 180;
    const long double x = magA + magB * std::cos(b) + magC * std::cos(c);
    const long double y = magB * std::sin(b) + magC * std::sin(c);
    if (x == 0 && y == 0)
        return {};
    return {double(std::sqrt(x * x + y * y)), double(directionOf(x, y, x < 0))};
}

// Down to `decimals` places, a figure that is already that short kept as it is.
double cut(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double whole = std::round(value * scale);
    if (std::abs(value * scale - whole) <= 1e-9 * std::max(1.0, std::abs(value * scale)))
        return whole / scale;
    return std::floor(value * scale) / scale;
}

double floorTenths(double value)
{
    return std::floor(value * 10) / 10;
}

double percentOff(double answer, double typed)
{
    if (answer == 0)
        return typed == 0 ? 0 : 100;
    return typed == 0 ? 100 : std::floor((answer - typed) * 1000 / answer) / 10;
}

// A check of a sweep against the answer computed here: `graded` as the window grades it and
// `shown` as the table shows it.
void compareWithSum(const Check &check, Polar graded, Polar shown, const QString &problem)
{
    const QByteArray what = problem.toUtf8() + " typed " + check.typed.magnitude.toUtf8() + " " +
                            check.typed.direction.toUtf8();
    // The full answer agrees to rounding; a cut one to the digit.
    QVERIFY2(std::abs(check.facts.answerMagnitude - graded.magnitude) <= 1e-12, what);
    QVERIFY2(std::abs(check.facts.answerDirection - graded.degrees) <= 1e-10, what);
    QVERIFY2(NumberText(check.shown.magnitude) == NumberText(shown.magnitude), what);
    QVERIFY2(NumberText(check.shown.degrees) == NumberText(shown.degrees), what);
    const double typedMagnitude = TextValue(check.typed.magnitude);
    const double typedDirection = TextValue(check.typed.direction);
    QVERIFY2(ErrorText(check.facts.magnitudeError) ==
                 ErrorText(percentOff(check.facts.answerMagnitude, typedMagnitude)),
             what);
    QVERIFY2(ErrorText(check.facts.directionError) ==
                 ErrorText(percentOff(check.facts.answerDirection, typedDirection)),
             what);
    const bool within = std::abs(typedMagnitude - check.facts.answerMagnitude) <=
                            0.02 * check.facts.answerMagnitude &&
                        std::abs(check.facts.magnitudeError) < 100 &&
                        std::abs(typedDirection - check.facts.answerDirection) <= 2 &&
                        std::abs(check.facts.directionError) < 100;
    QVERIFY2((check.mistake == Mistake::Correct) == within, what);
    QVERIFY2((check.feedback == correct) == within, what);
    QVERIFY2(!check.feedback.isEmpty(), what);
}

// Answers a student might type for `answer`: the answer as shown, a slip either side, a turn
// on, the sum of the lengths, and words.
QList<TypedAnswer> answersFor(Polar shown, double sumOfLengths, RandomSource &random)
{
    const auto text = [](double value) { return QString::number(value, 'f', 2); };
    const double slip = 6 * random.draw() - 3;
    return {{text(shown.magnitude), text(shown.degrees)},
            {text(shown.magnitude * (1 + slip / 100)), text(shown.degrees + slip)},
            {text(shown.magnitude), text(shown.degrees + 360)},
            {text(sumOfLengths), text(shown.degrees)},
            {QStringLiteral("abc"), QStringLiteral("1e999")}};
}

RandomSource seeded()
{
    return RandomSource([] { return 17; }, 29);
}

} // namespace

// Each kind of problem graded from its givens and what was typed: the check holds the figures
// the window shows, the verdict and the feedback line.
class ProblemGradersTest : public QObject
{
    Q_OBJECT

private slots:
    void parallelogram_data()
    {
        QTest::addColumn<double>("magA");
        QTest::addColumn<double>("magB");
        QTest::addColumn<double>("angle");
        addColumns();
        // 6 and 6 at 90: 8.48190 at 45.02281, graded and shown cut to tenths.
        QTest::newRow("right") << 6.0 << 6.0 << 90.0 << "8.4"
                               << "45" << 8.4 << 45.0 << " 8.4"
                               << " 45"
                               << " 0"
                               << " 0" << Mistake::Correct << correct;
        QTest::newRow("the uncut answer, against the cut one")
            << 6.0 << 6.0 << 90.0 << "8.48"
            << "45.02" << 8.4 << 45.0 << " 8.4"
            << " 45"
            << "-1"
            << "-.1" << Mistake::Correct << correct;
        // 2 at 150 and 6: 4.38317 at 13.18172.
        QTest::newRow("the sum of the lengths")
            << 2.0 << 6.0 << 150.0 << "8"
            << "13.1" << 4.3 << 13.1 << " 4.3"
            << " 13.1"
            << "-86.1"
            << " 0" << Mistake::SummedLengthsAtAnAngle
            << "Blue + Green is only the sum of the lengths; at an angle the resultant is shorter.";
        // 6 at 150 and 2: 4.38317 at 136.83348, pointing left.
        QTest::newRow("the calculator's direction") << 6.0 << 2.0 << 150.0 << "4.3"
                                                    << "-43.2" << 4.3 << 136.8 << " 4.3"
                                                    << " 136.8"
                                                    << " 0"
                                                    << " 131.5" << Mistake::CalculatorDirection
                                                    << FeedbackText(Mistake::CalculatorDirection);
        // Equal and opposite: nothing left.
        QTest::newRow("equal and opposite") << 5.0 << 5.0 << 180.0 << "0"
                                            << "0" << 0.0 << 0.0 << " 0"
                                            << " 0"
                                            << " 0"
                                            << " 0" << Mistake::Correct << correct;
    }
    void parallelogram()
    {
        QFETCH(double, magA);
        QFETCH(double, magB);
        QFETCH(double, angle);
        const Check check = GradeParallelogram({magA, magB, 1}, tableOf(angle), fetchTyped());
        compareWithRow(check);
        QCOMPARE(check.givens.size(), 2u);
        QCOMPARE(check.givens[0].magnitude, magA);
        QCOMPARE(check.givens[0].degrees, angle);
        QCOMPARE(check.givens[1].magnitude, magB);
        QCOMPARE(check.givens[1].degrees, 0.0);
    }

    void generalMethod_data()
    {
        QTest::addColumn<double>("magA");
        QTest::addColumn<double>("magB");
        QTest::addColumn<double>("angle");
        addColumns();
        // 3 at 90 and 4: graded in full, shown cut to hundredths.
        QTest::newRow("as shown") << 3.0 << 4.0 << 90.0 << "4.99"
                                  << "36.88" << 4.998088450492088 << 36.88632062220472 << " 4.99"
                                  << " 36.88"
                                  << " .1"
                                  << " 0" << Mistake::Correct << correct;
        QTest::newRow("a direction past every figure")
            << 3.0 << 4.0 << 90.0 << "5"
            << "1e999" << 4.998088450492088 << 36.88632062220472 << " 4.99"
            << " 36.88"
            << "-.1"
            << "< -1000" << Mistake::None
            << "Your direction is > 1000° counter-clockwise of Red's.";
        // 6 at 150 and 2: 4.38317 at 136.83348.
        QTest::newRow("the supplement")
            << 6.0 << 2.0 << 150.0 << "4.38"
            << "43.17" << 4.383173021256278 << 136.83348376186794 << " 4.38"
            << " 136.83"
            << " 0"
            << " 68.4" << Mistake::SupplementaryDirection
            << FeedbackText(Mistake::SupplementaryDirection);
        // 2 at 120 and 1: all but straight up, 1.73152 at 89.96958.
        QTest::newRow("short and clockwise")
            << 2.0 << 1.0 << 120.0 << "1.5"
            << "80" << 1.7315199230638891 << 89.96957789402245 << " 1.73"
            << " 89.96"
            << " 13.3"
            << " 11" << Mistake::None
            << "Your magnitude is 13.3 % short of Red's. Your direction is 9.97° clockwise of "
               "Red's.";
    }
    void generalMethod()
    {
        QFETCH(double, magA);
        QFETCH(double, magB);
        QFETCH(double, angle);
        compareWithRow(GradeGeneralMethod({magA, magB, 1}, tableOf(angle), fetchTyped()));
    }

    void multipleVectors_data()
    {
        QTest::addColumn<double>("magA");
        QTest::addColumn<double>("magB");
        QTest::addColumn<double>("magC");
        QTest::addColumn<double>("angleB");
        QTest::addColumn<double>("turnC");
        addColumns();
        // good.dat's first record: 7.01671 at 50.25808, graded and shown floored to tenths.
        QTest::newRow("right") << 3.0 << 4.0 << 2.0 << 60.0 << 45.0 << "7"
                               << "50.2" << 7.0 << 50.2 << " 7"
                               << " 50.2"
                               << " 0"
                               << " 0" << Mistake::Correct << correct;
        QTest::newRow("the sum of the lengths")
            << 3.0 << 4.0 << 2.0 << 60.0 << 45.0 << "9"
            << "50.2" << 7.0 << 50.2 << " 7"
            << " 50.2"
            << "-28.6"
            << " 0" << Mistake::SummedLengthsAtAnAngle
            << "Blue + Green + Yellow is only the sum of the lengths; at an angle the resultant "
               "is shorter.";
        // good.dat's last record: 5.66 at 84.07.
        QTest::newRow("radians") << 2.0 << 5.0 << 3.0 << 135.0 << -90.0 << "5.6"
                                 << "1.47" << 5.6 << 84.0 << " 5.6"
                                 << " 84"
                                 << " 0"
                                 << " 98.2" << Mistake::RadiansForDegrees
                                 << FeedbackText(Mistake::RadiansForDegrees);
        // 3.59790 at -73.98452: a negative direction floors away from zero.
        QTest::newRow("a turn on")
            << 4.0 << 1.0 << 4.0 << 180.0 << 60.0 << "3.5"
            << "286" << 3.5 << -74.0 << " 3.5"
            << "-74"
            << " 0"
            << " 486.4" << Mistake::WholeTurnsOff
            << "286° points the same way as -74°, but this test grades the angle as typed: "
               "enter -74.";
        // Three unit vectors a third of a turn apart leave 0.00184 with 3.14 for pi: shown 0.
        QTest::newRow("all but nothing") << 1.0 << 1.0 << 1.0 << 120.0 << 120.0 << "0"
                                         << "119.9" << 0.0 << 119.9 << " 0"
                                         << " 119.9"
                                         << " 0"
                                         << " 0" << Mistake::Correct << correct;
    }
    void multipleVectors()
    {
        QFETCH(double, magA);
        QFETCH(double, magB);
        QFETCH(double, magC);
        QFETCH(double, angleB);
        QFETCH(double, turnC);
        const Check check = GradeMultipleVectors({magA, magB, magC, angleB, turnC}, fetchTyped());
        compareWithRow(check);
        // The table lists Blue, Green, then Yellow with its turn from Blue.
        QCOMPARE(check.givens.size(), 3u);
        QCOMPARE(check.givens[0].magnitude, magB);
        QCOMPARE(check.givens[0].degrees, angleB);
        QCOMPARE(check.givens[1].magnitude, magA);
        QCOMPARE(check.givens[1].degrees, 0.0);
        QCOMPARE(check.givens[2].magnitude, magC);
        QCOMPARE(check.givens[2].degrees, turnC);
    }

    // Every shipped problem, and answers a student might type to it.
    void shippedProblems()
    {
        const std::vector<ProblemSet> sets = ReadProblemSets(dataFile("good.dat"));
        QVERIFY(!sets.empty());
        RandomSource random = seeded();
        for (const ProblemSet &set : sets) {
            LessonState state;
            UseProblemSet(set, state);
            const ThreeVectorGivens givens{state.setMagA, state.setMagB, state.setMagC,
                                           state.setAngleB, state.setTurnC};
            const Polar sum =
                threeVectorSum(givens.magA, givens.magB, givens.magC, givens.angleB, givens.turnC);
            const Polar answer{floorTenths(sum.magnitude), floorTenths(sum.degrees)};
            const QString problem = ProblemSetRecord(state).trimmed();
            for (const TypedAnswer &typed :
                 answersFor(answer, givens.magA + givens.magB + givens.magC, random))
                compareWithSum(GradeMultipleVectors(givens, typed), answer, answer, problem);
        }
    }

    // Random problems as the windows pick them, from the shipped angle table.
    void sweep()
    {
        const AngleTable angles = LoadAngleTable(dataFile("angle2.dat"));
        RandomSource random = seeded();
        for (int round = 0; round < 400; ++round) {
            // The angle windows: magnitudes 2 to 6 and an angle of the table.
            const TwoVectorGivens two{double(random.wholeNumber(5) + 1),
                                      double(random.wholeNumber(5) + 1),
                                      random.wholeNumber(angles.angleCount)};
            const double theta = angles(two.angleIndex);
            const QString twoProblem =
                QStringLiteral("%1 at %2 and %3").arg(two.magA).arg(theta).arg(two.magB);
            const Polar sum = twoVectorSum(two.magA, two.magB, theta);
            const Polar tenths{cut(sum.magnitude, 1), cut(sum.degrees, 1)};
            const Polar hundredths{cut(sum.magnitude, 2), cut(sum.degrees, 2)};
            for (const TypedAnswer &typed : answersFor(hundredths, two.magA + two.magB, random)) {
                compareWithSum(GradeParallelogram(two, angles, typed), tenths, tenths, twoProblem);
                compareWithSum(GradeGeneralMethod(two, angles, typed), sum, hundredths, twoProblem);
            }
            // The multiple-vectors windows' own random problems: magnitudes 1 to 4, B's
            // direction and C's turn from the table.
            const ThreeVectorGivens three{
                double(random.wholeNumber(4)), double(random.wholeNumber(4)),
                double(random.wholeNumber(4)), angles(random.wholeNumber(angles.angleCount)),
                angles(random.wholeNumber(angles.angleCount))};
            const Polar threeSum =
                threeVectorSum(three.magA, three.magB, three.magC, three.angleB, three.turnC);
            const Polar floored{floorTenths(threeSum.magnitude), floorTenths(threeSum.degrees)};
            const QString threeProblem = QStringLiteral("%1, %2 at %3, %4 turned %5")
                                             .arg(three.magA)
                                             .arg(three.magB)
                                             .arg(three.angleB)
                                             .arg(three.magC)
                                             .arg(three.turnC);
            for (const TypedAnswer &typed :
                 answersFor(floored, three.magA + three.magB + three.magC, random))
                compareWithSum(GradeMultipleVectors(three, typed), floored, floored, threeProblem);
        }
    }

    // A grader takes the angle at the index it is given, not the first.
    void angleFromItsIndex()
    {
        AngleTable table = tableOf(30);
        table.entries[1] = 90;
        table.angleCount = 2;
        const Check check = GradeGeneralMethod({3, 4, 2}, table, {"5", "37"});
        QCOMPARE(check.facts.answerMagnitude, 4.998088450492088);
        QCOMPARE(check.givens[0].degrees, 90.0);
    }
};

QTEST_MAIN(ProblemGradersTest)
#include "tst_problemgraders.moc"

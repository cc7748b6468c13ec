/*
 * Checks the lesson arithmetic: the length and direction of sums of two, three or any number of
 * vectors, the arcsine step, and the percent errors of measured values. The lesson functions work
 * on a LessonState, reading magnitudes and angles from it and leaving answers or errors in it; the
 * helpers twoVectors() and threeVectors() fill one and run the calculation. The lessons turn
 * degrees into radians with 3.14, so their expected figures differ slightly from exact geometry,
 * while SumOf() is held to exact directions. Figures meant for display are cut to tenths or
 * hundredths, not rounded.
 */
#include "runtime/core/NumberRules.h"
#include "runtime/core/VectorMath.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using namespace quorvane;

namespace {

// Vector B lies along the x axis and A stands at theta to it. angleIndex1 counts from 1, so it
// picks entries[0].
LessonState twoVectors(double magA, double magB, double theta)
{
    AngleTable angles;
    angles.entries[0] = theta;
    angles.angleCount = 1;
    LessonState state;
    state.magA = magA;
    state.magB = magB;
    state.angleIndex1 = 1;
    TwoVectorResultant(state, angles);
    return state;
}

// Directions in degrees as the multiple-vector windows give them: 3.14 to radians.
LessonState threeVectors(double magA, double magB, double magC, double degreesB, double degreesC)
{
    LessonState state;
    state.magA = magA;
    state.magB = magB;
    state.magC = magC;
    state.angleB = degreesB * 3.14 / 180;
    state.angleC = degreesC * 3.14 / 180;
    ThreeVectorResultant(state);
    return state;
}

// QCOMPARE lets two doubles differ by about one part in 1e12; this is for results that must match
// to the last bit.
bool exactlyEqual(double actual, double expected)
{
    return actual == expected;
}

// 17 significant digits tell any two different doubles apart, so a failure message does not show
// two equal-looking numbers.
QString describe(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

class VectorMathTest : public QObject
{
    Q_OBJECT

private slots:
    void twoVectorFigures_data();
    void twoVectorFigures();
    void twoVectorsAtRightAnglesUse314();
    void verticalSumStaysBelowNinety();
    void twoVectorsFollowTheTrueDirection_data();
    void twoVectorsFollowTheTrueDirection();
    void threeVectorsFollowTheTrueDirection_data();
    void threeVectorsFollowTheTrueDirection();
    void threeVectorLessonFigures();
    void zeroResultants();
    void sumsOfExactDirections_data();
    void sumsOfExactDirections();
    void arcSine_data();
    void arcSine();
    void percentErrors_data();
    void percentErrors();
    void percentErrorOfAHugeAnswerIsFinite();
    void percentErrorsSameDirection_data();
    void percentErrorsSameDirection();
};

void VectorMathTest::twoVectorFigures_data()
{
    QTest::addColumn<double>("magA");
    QTest::addColumn<double>("magB");
    QTest::addColumn<double>("theta");
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<QString>("direction");

    // The figures are text with 15 significant digits, and a space stands where a minus sign would
    // go.
    QTest::newRow("5 and 5 at 60") << 5.0 << 5.0 << 60.0 << " 8.65759839492344"
                                   << " 30.0304174429739";
    // Worked with 3.14, the squared length is 25 - 24 cos(1.57) = 24.98089 and the length 4.99809.
    // The sine ratio 3 sin(1.57) / 4.99809 = 0.60023 then gives 36.886 degrees.
    QTest::newRow("3 and 4 at 90") << 3.0 << 4.0 << 90.0 << " 4.99808845049209"
                                   << " 36.8863206222047";
    // Pointing into the left half-plane: the supplement of what the arcsine says.
    QTest::newRow("5 and 1 at 150") << 5.0 << 1.0 << 150.0 << " 4.16394272966684"
                                    << " 143.121762052253";
    // At 150 the arcsine says about 36.878 degrees, and 180 - 36.878 = 143.122. At 210 the same
    // figure is mirrored below the axis, so only the sign changes.
    QTest::newRow("5 and 1 at 210") << 5.0 << 1.0 << 210.0 << " 4.16394272966684"
                                    << "-143.121762052253";
}

void VectorMathTest::twoVectorFigures()
{
    QFETCH(double, magA);
    QFETCH(double, magB);
    QFETCH(double, theta);
    QFETCH(QString, magnitude);
    QFETCH(QString, direction);
    const LessonState state = twoVectors(magA, magB, theta);
    QCOMPARE(NumberText(state.answerMag), magnitude);
    QCOMPARE(NumberText(state.answerAngle), direction);
    // The resultant's length serves the sine ratio: it is the answer's figure too.
    QCOMPARE(NumberText(state.resultant), magnitude);
}

void VectorMathTest::twoVectorsAtRightAnglesUse314()
{
    // 90 * 3.14 / 180 is 1.57, a little short of a right angle, so 3 and 4 give 4.998 and not 5.
    // Cut to hundredths the answers are 4.99 and 36.88; exact pi would give 36.86 for the
    // direction.
    const LessonState state = twoVectors(3, 4, 90);
    QVERIFY(exactlyEqual(state.angleB, 1.57));
    QCOMPARE(std::floor(state.answerMag * 100) / 100, 4.99);
    QCOMPARE(std::floor(state.answerAngle * 100) / 100, 36.88);
}

void VectorMathTest::verticalSumStaysBelowNinety()
{
    // 2 at 120° plus 1 is exactly vertical; with 3.14 the answer falls just short of 90 and must
    // not be mistaken for a sum pointing left.
    const LessonState state = twoVectors(2, 1, 120);
    // Rounding gives 89.97 and cutting gives 89.96, so the angle itself lies between 89.965 and
    // 89.97.
    QCOMPARE(std::round(state.answerAngle * 100) / 100, 89.97);
    // What a self test shows after cutting to hundredths.
    QCOMPARE(std::floor(state.answerAngle * 100) / 100, 89.96);
}

void VectorMathTest::twoVectorsFollowTheTrueDirection_data()
{
    QTest::addColumn<double>("magA");
    QTest::addColumn<double>("magB");

    QTest::newRow("equal") << 3.0 << 3.0;
    QTest::newRow("A longer") << 5.0 << 1.0;
    QTest::newRow("B longer") << 1.0 << 4.0;
    // This sum crosses the vertical at theta 120, where the answer changes from the arcsine to its
    // supplement.
    QTest::newRow("2 and 1") << 2.0 << 1.0;
}

void VectorMathTest::twoVectorsFollowTheTrueDirection()
{
    QFETCH(double, magA);
    QFETCH(double, magB);
    // Every angle of a table from 0 to 179: only the 3.14 may pull the answer off the truth.
    for (int theta = 0; theta < 180; ++theta) {
        // 180 is left out because 3 and 3 cancel there, which zeroResultants() covers. At 179 they
        // still leave a sum about 0.052 long, the hardest case for the direction.
        const LessonState state = twoVectors(magA, magB, theta);
        const double radians = theta * std::numbers::pi / 180;
        const double x = magB + magA * std::cos(radians);
        const double y = magA * std::sin(radians);
        const double direction = std::atan2(y, x) * 180 / std::numbers::pi;
        // The direction here comes from exact pi, so the tolerance has to leave room for 3.14: 2
        // at 120 degrees plus 1 reads 89.97 where the truth is 90.
        QVERIFY2(std::abs(state.answerAngle - direction) < 0.1,
                 qPrintable(QStringLiteral("theta %1: %2, truly %3")
                                .arg(theta)
                                .arg(state.answerAngle)
                                .arg(direction)));
        QVERIFY2(std::abs(state.answerMag - std::hypot(x, y)) < 0.01,
                 qPrintable(QStringLiteral("theta %1").arg(theta)));
    }
}

void VectorMathTest::threeVectorsFollowTheTrueDirection_data()
{
    QTest::addColumn<double>("magA");
    QTest::addColumn<double>("magB");
    QTest::addColumn<double>("magC");
    QTest::addColumn<double>("degreesB");
    QTest::addColumn<double>("degreesC");

    QTest::newRow("up and right") << 3.0 << 4.0 << 2.0 << 60.0 << 105.0;
    QTest::newRow("below the axis") << 3.0 << 2.0 << 4.0 << 60.0 << -30.0;
    QTest::newRow("up and left") << 1.0 << 4.0 << 3.0 << 120.0 << 150.0;
    QTest::newRow("down and left") << 1.0 << 3.0 << 3.0 << 200.0 << 220.0;
    // With 3.14 the sum has x = 2 + 2 cos(1.57) + 2 cos(3.14), about 0.0016, and y about 2.003. It
    // points barely to the right, so a wrong choice of side would show.
    QTest::newRow("nearly straight up") << 2.0 << 2.0 << 2.0 << 90.0 << 180.0;
}

void VectorMathTest::threeVectorsFollowTheTrueDirection()
{
    QFETCH(double, magA);
    QFETCH(double, magB);
    QFETCH(double, magC);
    QFETCH(double, degreesB);
    QFETCH(double, degreesC);
    const LessonState state = threeVectors(magA, magB, magC, degreesB, degreesC);
    // x and y are built from the state's own angles, so 3.14 affects both sides alike and the
    // tolerance can be 1e-6 where the two-vector test needs 0.1.
    const double x = magA + std::cos(state.angleB) * magB + std::cos(state.angleC) * magC;
    const double y = std::sin(state.angleB) * magB + std::sin(state.angleC) * magC;
    QCOMPARE(state.answerMag, std::hypot(x, y));
    QCOMPARE(state.sineRatio, y / std::hypot(x, y));
    const double direction = std::atan2(y, x) * 180 / std::numbers::pi;
    QVERIFY2(std::abs(state.answerAngle - direction) < 1e-6,
             qPrintable(describe(state.answerAngle) + ", truly " + describe(direction)));
}

void VectorMathTest::threeVectorLessonFigures()
{
    // 3, 4 at 60°, 2 at a further 45°: the multiple-vectors lesson shows 7 and 50.2.
    const LessonState state = threeVectors(3, 4, 2, 60, 105);
    QCOMPARE(std::floor(state.answerMag * 10) / 10, 7.0);
    QCOMPARE(std::floor(state.answerAngle * 10) / 10, 50.2);
    QCOMPARE(NumberText(std::floor(state.answerAngle * 10) / 10), QStringLiteral(" 50.2"));
}

void VectorMathTest::zeroResultants()
{
    // Equal and opposite: nothing left to point anywhere.
    const LessonState two = twoVectors(3, 3, 180);
    QCOMPARE(two.answerMag, 0.0);
    QCOMPARE(two.answerAngle, 0.0);
    // The sine ratio divides by the resultant's length, which is 0 here; a plain 0 / 0 would leave
    // NaN in the state.
    QVERIFY(std::isfinite(two.sineRatio));

    const LessonState three = threeVectors(0, 0, 0, 60, 90);
    QCOMPARE(three.answerMag, 0.0);
    QCOMPARE(three.answerAngle, 0.0);
    QVERIFY(std::isfinite(three.sineRatio));
}

// The lab's sums: directions in exact degrees, the resultant's true direction in every quadrant,
// and vectors that cancel give a zero sum along 0, not a direction made of rounding noise.
void VectorMathTest::sumsOfExactDirections_data()
{
    QTest::addColumn<QList<double>>("vectors"); // magnitude, degrees, magnitude, degrees, ...
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<double>("degrees");
    QTest::newRow("first quadrant") << QList<double>{3, 0, 4, 90} << 5.0 << 53.130102354156;
    QTest::newRow("second quadrant") << QList<double>{3, 180, 4, 90} << 5.0 << 126.869897645844;
    QTest::newRow("third quadrant") << QList<double>{3, 180, 4, -90} << 5.0 << -126.869897645844;
    QTest::newRow("fourth quadrant") << QList<double>{3, 0, 4, -90} << 5.0 << -53.130102354156;
    // Straight left has to read 180 and not -180, though the two y parts cancel only up to
    // rounding.
    QTest::newRow("straight left") << QList<double>{2, 135, 2, -135} << 2.82842712474619 << 180.0;
    QTest::newRow("straight up") << QList<double>{2, 60, 2, 120} << 3.46410161513775 << 90.0;
    // In doubles sin(pi) is about 1.2e-16, so 3 at 180 degrees can leave a y near 3.7e-16 with x
    // at 0, which atan2 would report as 90 degrees.
    QTest::newRow("cancelling") << QList<double>{3, 0, 3, 180} << 0.0 << 0.0;
    QTest::newRow("three cancelling") << QList<double>{2, 0, 2, 120, 2, -120} << 0.0 << 0.0;
    QTest::newRow("none") << QList<double>{} << 0.0 << 0.0;
}

void VectorMathTest::sumsOfExactDirections()
{
    QFETCH(QList<double>, vectors);
    QFETCH(double, magnitude);
    QFETCH(double, degrees);
    std::vector<Polar> polar;
    // The list is read two numbers at a time. An empty list makes no pass, so SumOf() is also
    // tried with no vectors.
    for (qsizetype at = 0; at + 1 < vectors.size(); at += 2)
        polar.push_back({vectors[at], vectors[at + 1]});
    const Polar sum = SumOf(polar);
    QVERIFY2(std::abs(sum.magnitude - magnitude) < 1e-9,
             QByteArray::number(sum.magnitude, 'g', 15));
    QVERIFY2(std::abs(sum.degrees - degrees) < 1e-6, QByteArray::number(sum.degrees, 'g', 15));
}

void VectorMathTest::arcSine_data()
{
    QTest::addColumn<double>("sineRatio");
    QTest::addColumn<double>("answerAngle");

    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("half") << 0.5 << 30.0;
    QTest::newRow("minus half") << -0.5 << -30.0;
    QTest::newRow("one") << 1.0 << 90.0;
    QTest::newRow("minus one") << -1.0 << -90.0;
    // The next double above 1, as rounding may leave a ratio. std::asin returns NaN outside -1 to
    // 1, so such ratios have to end at 90 or -90, and NaN itself at 0.
    QTest::newRow("rounded past one") << std::nextafter(1.0, 2.0) << 90.0;
    QTest::newRow("beyond minus one") << -1.5 << -90.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 90.0;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void VectorMathTest::arcSine()
{
    QFETCH(double, sineRatio);
    QFETCH(double, answerAngle);
    LessonState state;
    state.sineRatio = sineRatio;
    ArcSine(state);
    QCOMPARE(state.answerAngle, answerAngle);
    // The ends must be 90 to the last bit; QCOMPARE alone would also accept 89.99999999999999.
    if (std::abs(answerAngle) == 90)
        QVERIFY(exactlyEqual(state.answerAngle, answerAngle));
}

void VectorMathTest::percentErrors_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<double>("measured");
    QTest::addColumn<double>("error");

    // In doubles 5 - 4.9 falls just short of 0.1, so the error is a hair under 2 percent and the
    // cut to tenths leaves 1.9.
    QTest::newRow("cut, not rounded") << 5.0 << 4.9 << 1.9;
    QTest::newRow("exact") << 10.0 << 9.5 << 5.0;
    // (3 - 3.1) / 3 is -3.33 percent. The cut goes down, not towards zero, so it becomes -3.4.
    QTest::newRow("too large, cut downwards") << 3.0 << 3.1 << -3.4;
    QTest::newRow("right") << 3.0 << 3.0 << 0.0;
    QTest::newRow("small difference") << 30.03 << 30.0 << 0.0;
    QTest::newRow("negative answer") << -45.0 << -40.0 << 11.1;
    QTest::newRow("nothing measured") << 5.0 << 0.0 << 100.0;
    // The formula alone lands on 99.9 here; nothing measured is wholly wrong all the same.
    QTest::newRow("nothing measured, awkward answer") << 4.9 << 0.0 << 100.0;
    QTest::newRow("nothing measured, negative answer") << -30.0 << 0.0 << 100.0;
    QTest::newRow("zero answer, zero measured") << 0.0 << 0.0 << 0.0;
    // No percentage can be taken of a zero answer, so any other measured value counts as 100,
    // whatever its sign.
    QTest::newRow("zero answer, something measured") << 0.0 << 2.0 << 100.0;
    QTest::newRow("zero answer, negative measured") << 0.0 << -2.0 << 100.0;
}

void VectorMathTest::percentErrors()
{
    QFETCH(double, answer);
    QFETCH(double, measured);
    QFETCH(double, error);
    LessonState state;
    // Magnitude and angle get the same pair, so both errors must follow the rule PercentError()
    // applies.
    state.answerMag = answer;
    state.answerAngle = answer;
    state.measuredMag = measured;
    state.measuredAngle = measured;
    PercentErrors(state);
    QVERIFY2(exactlyEqual(state.magError, error), qPrintable(describe(state.magError)));
    QVERIFY2(exactlyEqual(state.angleError, error), qPrintable(describe(state.angleError)));
    QVERIFY(exactlyEqual(PercentError(answer, measured), error));
}

void VectorMathTest::percentErrorOfAHugeAnswerIsFinite()
{
    // What TextValue makes of "1e999": the error is enormous, negative, and can be shown.
    const double error = PercentError(5, std::numeric_limits<double>::max());
    // The largest double divided by 5 and taken times 100 would be about 3.6e309, past the range
    // of a double, so a plain calculation would end at minus infinity.
    QVERIFY(std::isfinite(error));
    QVERIFY(error < 0);
}

void VectorMathTest::percentErrorsSameDirection_data()
{
    QTest::addColumn<double>("answerMag");
    QTest::addColumn<double>("measuredMag");
    QTest::addColumn<double>("measuredAngle");
    QTest::addColumn<double>("magError");
    QTest::addColumn<double>("angleError");

    QTest::newRow("direction right") << 10.0 << 9.5 << 0.0 << 5.0 << 0.0;
    // The true direction is 0, so there is nothing to take a percentage of: 0 measured is an error
    // of 0, and even half a degree off counts as 100.
    QTest::newRow("direction a little off") << 10.0 << 9.5 << 0.5 << 5.0 << 100.0;
    QTest::newRow("direction negative") << 10.0 << 10.0 << -2.0 << 0.0 << 100.0;
    QTest::newRow("cut, not rounded") << 5.0 << 4.9 << 0.0 << 1.9 << 0.0;
    QTest::newRow("zero answer, zero measured") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero answer, something measured") << 0.0 << 1.0 << 0.0 << 100.0 << 0.0;
}

void VectorMathTest::percentErrorsSameDirection()
{
    QFETCH(double, answerMag);
    QFETCH(double, measuredMag);
    QFETCH(double, measuredAngle);
    QFETCH(double, magError);
    QFETCH(double, angleError);
    LessonState state;
    state.answerMag = answerMag;
    state.measuredMag = measuredMag;
    state.measuredAngle = measuredAngle;
    state.answerAngle = 0;
    PercentErrorsSameDirection(state);
    QVERIFY2(exactlyEqual(state.magError, magError), qPrintable(describe(state.magError)));
    QVERIFY(exactlyEqual(state.angleError, angleError));
}

// Creates no application object, so a test added here must not rely on one.
QTEST_APPLESS_MAIN(VectorMathTest)
#include "tst_vectormath.moc"

/*
 * Checks the x and y parts of vectors and of their sum, and the two-decimal text they are shown
 * as. Each vector's parts are held against textbook(), which uses the exact pi, with a tolerance
 * for the 3.14 used in the lessons. The resultant's length and direction are then held against the
 * answer that TwoVectorResultant() or ThreeVectorResultant() leaves in a LessonState for the same
 * input. The remaining tests deal with rounding: AsShown() must give a table whose printed rows
 * add up to its printed last row.
 */
#include "runtime/core/Geometry.h"
#include "runtime/core/VectorComponents.h"
#include "runtime/core/VectorMath.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <random>

using namespace quorvane;

namespace {

// The textbook parts of a vector, with the exact pi: the windows' 3.14 may differ from them by
// a few thousandths of a unit.
Components textbook(double magnitude, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}

// The result runs from -180 to 180 degrees, so a sum in the third quadrant comes out negative, as
// the answers do.
double directionOf(Components parts)
{
    return std::atan2(parts.y, parts.x) * 180 / std::numbers::pi;
}

// A failed QVERIFY2 leaves only this helper; the calling test is marked as failed but runs on. The
// comparison is <=, so a tolerance of 0 asks for equality.
void compareClose(Components actual, Components expected, double tolerance)
{
    QVERIFY2(std::abs(actual.x - expected.x) <= tolerance &&
                 std::abs(actual.y - expected.y) <= tolerance,
             qPrintable(QStringLiteral("(%1, %2) for (%3, %4)")
                            .arg(actual.x)
                            .arg(actual.y)
                            .arg(expected.x)
                            .arg(expected.y)));
}

} // namespace

// The components table's figures: each vector's against plain trigonometry, and the resultant's
// against the very answer the window shows, in all four quadrants.
class VectorComponentsTest : public QObject
{
    Q_OBJECT

private slots:
    void twoVectors_data()
    {
        QTest::addColumn<double>("magA");
        QTest::addColumn<double>("magB");
        QTest::addColumn<double>("theta");
        QTest::newRow("first quadrant") << 5.0 << 3.0 << 45.0;
        QTest::newRow("straight up") << 2.0 << 3.0 << 90.0;
        QTest::newRow("second quadrant") << 6.0 << 2.0 << 150.0;
        // 2 at 120 degrees plus 1 points straight up, and 3.14 leaves an x just off zero. The
        // parts may then lean to the other side of 90 than the answer, so the direction check lets
        // a sum pass whose x is within 0.005 of zero.
        QTest::newRow("vertical sum") << 2.0 << 1.0 << 120.0;
        QTest::newRow("third quadrant") << 6.0 << 2.0 << -150.0;
        QTest::newRow("fourth quadrant") << 4.0 << 5.0 << -60.0;
    }
    void twoVectors()
    {
        QFETCH(double, magA);
        QFETCH(double, magB);
        QFETCH(double, theta);
        const ComponentSet parts = TwoVectorComponents(magA, magB, theta);
        QCOMPARE(parts.vectors.size(), std::size_t(2));
        // An error in the angle moves a part by up to the vector's length times that error in
        // radians, so the tolerance grows with magA: 0.024 for a length of 6.
        compareClose(parts.vectors[0], textbook(magA, theta), 0.004 * magA);
        compareClose(parts.vectors[1], {magB, 0}, 0);
        compareClose(
            parts.resultant,
            {parts.vectors[0].x + parts.vectors[1].x, parts.vectors[0].y + parts.vectors[1].y},
            1e-12);

        AngleTable angles;
        // angleIndex1 below counts from 1, so 1 picks entries[0].
        angles.entries[0] = theta;
        angles.angleCount = 1;
        LessonState state;
        state.magA = magA;
        state.magB = magB;
        state.angleIndex1 = 1;
        TwoVectorResultant(state, angles);
        QVERIFY(std::abs(std::hypot(parts.resultant.x, parts.resultant.y) - state.answerMag) <
                1e-9);
        // The direction agrees to the hundredth the answer is shown to, left or right alike.
        QVERIFY2(std::abs(directionOf(parts.resultant) - state.answerAngle) < 0.01 ||
                     std::abs(parts.resultant.x) < 0.005,
                 qPrintable(QString::number(directionOf(parts.resultant))));
    }

    void threeVectors_data()
    {
        QTest::addColumn<double>("magA");
        QTest::addColumn<double>("magB");
        QTest::addColumn<double>("magC");
        QTest::addColumn<double>("degreesB");
        QTest::addColumn<double>("turnC");
        // Records of the shipped good.dat, and the three-vector case that points to -173.
        QTest::newRow("first quadrant") << 3.0 << 4.0 << 2.0 << 60.0 << 45.0;
        QTest::newRow("second quadrant") << 2.0 << 5.0 << 3.0 << 135.0 << -90.0;
        QTest::newRow("third quadrant") << 2.0 << 3.0 << 4.0 << 150.0 << 60.0;
        QTest::newRow("fourth quadrant") << 4.0 << 2.0 << 3.0 << 90.0 << -135.0;
    }
    void threeVectors()
    {
        QFETCH(double, magA);
        QFETCH(double, magB);
        QFETCH(double, magC);
        QFETCH(double, degreesB);
        QFETCH(double, turnC);
        LessonState state;
        state.magA = magA;
        state.magB = magB;
        state.magC = magC;
        state.angleB = degreesB * 3.14 / 180;
        // C is given as a turn from B, not from the axis: 60 and 45 put it at 105 degrees.
        state.angleC = (degreesB + turnC) * 3.14 / 180;
        const ComponentSet parts =
            ThreeVectorComponents(magA, magB, state.angleB, magC, state.angleC);
        QCOMPARE(parts.vectors.size(), std::size_t(3));
        // Blue, Green, Yellow: the vector table's order.
        compareClose(parts.vectors[0], textbook(magB, degreesB), 0.002 * magB);
        compareClose(parts.vectors[1], {magA, 0}, 0);
        // The largest direction in the rows is 150 + 60 = 210 degrees. With 3.14 it is off by 210
        // * 0.0015927 / 180 = 0.00186 radians, just inside 0.002.
        compareClose(parts.vectors[2], textbook(magC, degreesB + turnC), 0.002 * magC);

        ThreeVectorResultant(state);
        QVERIFY(std::abs(std::hypot(parts.resultant.x, parts.resultant.y) - state.answerMag) <
                1e-9);
        QVERIFY(std::abs(directionOf(parts.resultant) - state.answerAngle) < 1e-6);
    }

    // As the table shows them, the rows add up: each column sums to the resultant's entry, also
    // where the exact resultant would round the other way.
    void shownRowsAddUp_data()
    {
        QTest::addColumn<double>("blueX");
        QTest::addColumn<double>("greenX");
        QTest::addColumn<double>("yellowX");
        QTest::addColumn<QString>("redX");
        // Exactly 4.49 in all, shown 2.00, 3.00 and -0.52.
        QTest::newRow("rounded rows") << 2.004 << 3.004 << -0.518 << "4.48";
        QTest::newRow("exact rows") << 2.0 << 3.0 << -0.52 << "4.48";
        QTest::newRow("cancelling") << 1.004 << -1.004 << 0.003 << "0.00";
        QTest::newRow("below zero") << -2.006 << 0.3 << 0.0 << "-1.71";
    }
    void shownRowsAddUp()
    {
        QFETCH(double, blueX);
        QFETCH(double, greenX);
        QFETCH(double, yellowX);
        QFETCH(QString, redX);
        // The resultant is summed from the rounded rows: "below zero" gives -2.01 + 0.30 + 0.00 =
        // -1.71. The y figures are the same in each case and give 1.01 + 0.00 + 2.00 = 3.01.
        const ComponentSet shown = AsShown(SumOf({{blueX, 1.006}, {greenX, 0}, {yellowX, 2.004}}));
        QCOMPARE(TwoDecimals(shown.vectors[0].x), TwoDecimals(blueX));
        QCOMPARE(TwoDecimals(shown.resultant.x), redX);
        QCOMPARE(TwoDecimals(shown.resultant.y), QStringLiteral("3.01"));
    }

    // Over prepared-looking problems: every column of the shown table adds up to its last row.
    void everyShownColumnAddsUp()
    {
        // The seed is fixed, so a failure can be repeated with the same library and compiler. The
        // rule must hold for whatever numbers are drawn, so it does not matter in which order the
        // arguments below are evaluated.
        std::mt19937 random(6);
        std::uniform_int_distribution<int> magnitude(1, 9);
        std::uniform_int_distribution<int> degrees(-180, 180);
        for (int round = 0; round < 1000; ++round) {
            const ComponentSet shown = AsShown(ThreeVectorComponents(
                magnitude(random), magnitude(random), degrees(random) * 3.14 / 180,
                magnitude(random), degrees(random) * 3.14 / 180));
            double x = 0;
            double y = 0;
            for (const Components &row : shown.vectors) {
                // Adds the printed figures, as someone reading the table would, and not the
                // doubles behind them.
                x += TwoDecimals(row.x).toDouble();
                y += TwoDecimals(row.y).toDouble();
            }
            // The sum is printed again before comparing, which drops the binary noise of adding
            // decimals.
            QCOMPARE(TwoDecimals(x), TwoDecimals(shown.resultant.x));
            QCOMPARE(TwoDecimals(y), TwoDecimals(shown.resultant.y));
        }
    }

    void componentText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 3.14159 << "3.14";
        // Just above the half, so the outcome does not hang on how 2.005 itself is stored in
        // binary.
        QTest::newRow("rounded up") << 2.005001 << "2.01";
        QTest::newRow("negative") << -0.517 << "-0.52";
        // A value that rounds to zero must not keep its minus sign.
        QTest::newRow("a hair below zero") << -0.0004 << "0.00";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("whole") << 3.0 << "3.00";
    }
    void componentText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TwoDecimals(value), text);
    }
};

QTEST_MAIN(VectorComponentsTest)
#include "tst_vectorcomponents.moc"

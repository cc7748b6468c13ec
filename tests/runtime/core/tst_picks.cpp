/*
 * Checks the routines that fill a LessonState with random signs, magnitudes and indices. The main
 * method is a pair of RandomSources built alike: one goes to the routine, the other is re-seeded
 * and drawn by hand, and the results must match. This fixes which draw feeds which field, so
 * adding, dropping or reordering a draw in a routine fails here. The remaining tests cover ranges,
 * zero counts, re-seeding and an even spread.
 */
#include "runtime/core/Picks.h"
#include "support/TestDoubles.h"

#include <QTest>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A constant seed makes each test run see the same numbers, so the statistical checks cannot fail
// now and then by chance.
constexpr std::uint64_t seed = 0x5EED5EED12345678ULL;

// Two calls with the same seconds give sources in the same state; the seconds come from a lambda
// so that real time plays no part.
RandomSource fixedSource(int seconds = 17)
{
    return RandomSource([seconds] { return seconds; }, seed);
}

// Maps r from 0 up to but not including 1 onto 1 to upper: with upper 10, r = 0.37 gives
// floor(4.7) = 4.
int whole(int upper, double r)
{
    return static_cast<int>(std::floor(upper * r + 1));
}

enum class Routine
{
    Signs,
    Magnitudes,
    SetIndex,
    Angles
};

} // namespace

class PicksTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsAndBeeps_data();
    void drawsAndBeeps();
    void pickMagnitudesUsesItsNineDrawsInOrder();
    void pickSetIndexAndPickAnglesUseTheirDraws();
    void signsAndMagnitudesStayInRange();
    void emptyCountsGiveTheFirstIndex();
    void reseedingInTheSameSecondGivesNewValues();
    void reseedingMixesTheSeconds();
    void wholeNumbersAreUniform();
};

void PicksTest::drawsAndBeeps_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<bool>("reseeds");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("beeps");

    QTest::newRow("PickSigns") << Routine::Signs << false << 2 << 1;
    // Nine draws are two rounds of signs (4), two signed magnitudes (2) and the three magnitudes
    // kept (3); each round of signs beeps once.
    QTest::newRow("PickMagnitudes") << Routine::Magnitudes << true << 9 << 2;
    QTest::newRow("PickSetIndex") << Routine::SetIndex << true << 3 << 1;
    QTest::newRow("PickAngles") << Routine::Angles << true << 3 << 0;
}

void PicksTest::drawsAndBeeps()
{
    QFETCH(Routine, routine);
    QFETCH(bool, reseeds);
    QFETCH(int, draws);
    QFETCH(int, beeps);

    RandomSource random = fixedSource();
    CountingBeeper beeper;
    LessonState state;
    state.randomMax = 5;
    state.setCount = 12;
    AngleTable angles;
    angles.angleCount = 11;
    switch (routine) {
    case Routine::Signs:
        PickSigns(state, random, beeper);
        break;
    case Routine::Magnitudes:
        PickMagnitudes(state, random, beeper);
        break;
    case Routine::SetIndex:
        PickSetIndex(state, random, beeper);
        break;
    case Routine::Angles:
        PickAngles(state, random, angles);
        break;
    }
    QCOMPARE(beeper.count, beeps);

    // The same generator, re-seeded and drawn by hand: the next draws agree only if the routine
    // re-seeded exactly when it should and took exactly its number of draws.
    RandomSource reference = fixedSource();
    if (reseeds)
        reference.reseed();
    for (int i = 0; i < draws; ++i)
        reference.draw();
    // Three draws are compared because a single one could agree by chance.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(random.draw(), reference.draw());
}

void PicksTest::pickMagnitudesUsesItsNineDrawsInOrder()
{
    // Several rounds so both signs and several magnitudes turn up.
    RandomSource random = fixedSource();
    // Both sources live through all the rounds, so a draw too many or too few in one round also
    // upsets the rounds after it.
    RandomSource reference = fixedSource();
    CountingBeeper beeper;
    for (int round = 0; round < 20; ++round) {
        LessonState state;
        state.randomMax = 10;
        PickMagnitudes(state, random, beeper);

        reference.reseed();
        std::array<double, 9> r{};
        for (double &d : r)
            d = reference.draw();
        // The signs are those of the second PickSigns (draws 3 and 4); draws 5 and 6 make the
        // signed magnitudes nobody sees; 7, 8, 9 are the magnitudes.
        QCOMPARE(state.signA, std::floor(r[2] + 1.5) == 1 ? 1 : -1);
        // floor(r + 1.5) is 1 below 0.5 and 2 from there on: 0.3 gives 1 and a plus sign, 0.7
        // gives 2 and a minus sign.
        QCOMPARE(state.signB, std::floor(r[3] + 1.5) == 2 ? -1 : 1);
        QCOMPARE(state.randA, whole(10, r[6]));
        QCOMPARE(state.randB, whole(10, r[7]));
        QCOMPARE(state.randC, whole(10, r[8]));
    }
    QCOMPARE(beeper.count, 40);
}

void PicksTest::pickSetIndexAndPickAnglesUseTheirDraws()
{
    RandomSource random = fixedSource();
    RandomSource reference = fixedSource();
    CountingBeeper beeper;
    AngleTable angles;
    angles.angleCount = 11;
    for (int round = 0; round < 20; ++round) {
        LessonState state;
        state.setCount = 15;
        PickSetIndex(state, random, beeper);
        reference.reseed();
        // Drawn into named values first, so that the index further down gets the third draw.
        const double s1 = reference.draw();
        const double s2 = reference.draw();
        QCOMPARE(state.signA, s1 < 0.5 ? 1 : -1);
        QCOMPARE(state.signB, s2 < 0.5 ? 1 : -1);
        QCOMPARE(state.setIndex, whole(15, reference.draw()));

        PickAngles(state, random, angles);
        // PickAngles re-seeds for itself, so the reference does so a second time in the round.
        reference.reseed();
        QCOMPARE(state.angleIndex1, whole(11, reference.draw()));
        QCOMPARE(state.angleIndex2, whole(11, reference.draw()));
        // The third draw sets no field compared here, but it must be taken to keep the reference
        // in step for the next round.
        reference.draw();
    }
}

void PicksTest::signsAndMagnitudesStayInRange()
{
    RandomSource random = fixedSource();
    CountingBeeper beeper;
    LessonState state;
    state.randomMax = 5;
    std::set<int> magnitudes;
    std::set<int> signs;
    for (int i = 0; i < 2000; ++i) {
        PickMagnitudes(state, random, beeper);
        for (const int value : {state.randA, state.randB, state.randC}) {
            QVERIFY2(value >= 1 && value <= 5, qPrintable(QString::number(value)));
            magnitudes.insert(value);
        }
        QVERIFY(state.signA == 1 || state.signA == -1);
        QVERIFY(state.signB == 1 || state.signB == -1);
        // Gives each pair of signs its own number: 11, 9, -9 or -11. Four different entries
        // therefore mean that all combinations came up.
        signs.insert(state.signA * 10 + state.signB);
    }
    // Equality with the full set shows that both ends, 1 and 5, are reached.
    QCOMPARE(magnitudes, (std::set<int>{1, 2, 3, 4, 5}));
    QCOMPARE(signs.size(), std::size_t(4));
    QCOMPARE(beeper.count, 4000);
}

void PicksTest::emptyCountsGiveTheFirstIndex()
{
    RandomSource random = fixedSource();
    CountingBeeper beeper;
    LessonState state;
    const AngleTable empty;
    for (int i = 0; i < 50; ++i) {
        PickSetIndex(state, random, beeper);
        // With a count of 0 the mapping is floor(0 * r + 1) = 1, whatever is drawn.
        QCOMPARE(state.setIndex, 1);
        PickAngles(state, random, empty);
        QCOMPARE(state.angleIndex1, 1);
        QCOMPARE(state.angleIndex2, 1);
        // Index 1 has no entry behind it in an empty table, and looking it up must still give 0.
        QCOMPARE(empty(state.angleIndex1), 0.0);
    }
}

void PicksTest::reseedingInTheSameSecondGivesNewValues()
{
    // The seconds stay at 42, so a re-seed that set the state from them alone would repeat the
    // same three values.
    RandomSource random = fixedSource(42);
    CountingBeeper beeper;
    LessonState first;
    // A wide range makes it very unlikely that three equal values turn up by chance.
    first.randomMax = 1000;
    LessonState second = first;
    PickMagnitudes(first, random, beeper);
    PickMagnitudes(second, random, beeper);
    QVERIFY(std::tie(first.randA, first.randB, first.randC) !=
            std::tie(second.randA, second.randB, second.randC));

    // Two re-seeds in a row do not cancel out into the sequence without them.
    RandomSource twice = fixedSource(42);
    RandomSource never = fixedSource(42);
    twice.reseed();
    twice.reseed();
    QVERIFY(twice.draw() != never.draw());
}

void PicksTest::reseedingMixesTheSeconds()
{
    // The seed is the same for both, so a differing draw can come only from the seconds.
    RandomSource at5 = fixedSource(5);
    RandomSource at6 = fixedSource(6);
    at5.reseed();
    at6.reseed();
    QVERIFY(at5.draw() != at6.draw());
}

void PicksTest::wholeNumbersAreUniform()
{
    RandomSource random = fixedSource();
    std::array<int, 6> counts{};
    constexpr int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        const int value = random.wholeNumber(6);
        QVERIFY(value >= 1 && value <= 6);
        // The range check above also guards this index: values 1 to 6 become 0 to 5.
        ++counts[static_cast<std::size_t>(value - 1)];
    }
    // Each face within 5 % of its share; a biased mapping (say, rounding instead of floor) is
    // far outside this.
    for (const int count : counts)
        QVERIFY2(std::abs(count - rounds / 6) < rounds / 6 / 20,
                 qPrintable(QString::number(count)));
}

// These tests need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(PicksTest)
#include "tst_picks.moc"

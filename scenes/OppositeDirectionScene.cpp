/*
 * Shows the difference of two opposed vectors along a value scale: A points right, B points left,
 * and the resultant is A - B. A round runs setUpProblem, slideLeft, slideDown and showResultant in
 * that order, because each slide moves A on from where it stands. The picks in the window's
 * LessonState link the steps: setUpProblem writes them and showResultant works the answer out from
 * them. The arrows, the zero marker and two table rules share the Line3 array, so they are hidden
 * and shown by index.
 */
#include "scenes/OppositeDirectionScene.h"

#include "runtime/canvas/ValueScale.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/Picks.h"
#include "scenes/StageWords.h"

#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

constexpr int frames = 25;
constexpr double frameSeconds = 0.1;
constexpr double right = 0;
constexpr double left = std::numbers::pi;
constexpr double zero = zeroX(ScaleRange::MinusTenToTen);

const QString line3 = QStringLiteral("Line3");

// The first two rows are fixed, since A is placed at 0 degrees and B at 180; the resultant's row
// is the one that changes.
QString directionColumn(const StageWords &words, const QString &last)
{
    return words.directionColumn({QStringLiteral("   0"), QStringLiteral("  180"), last},
                                 QStringLiteral("   "));
}

} // namespace

OppositeDirectionScene::OppositeDirectionScene(StageWindow &window, Services &services,
                                               const VectorTableLayout &table)
    : window_(window), services_(services), words_(StageWords::inForce()),
      convention_(StudentNumbers(services)), table_(window.stage(), table)
{
    addValueScale(window.stage(), ScaleRange::MinusTenToTen);
    // Lines paint in the order they are added. Once A lies on B's row the two overlap, and A,
    // the arrow the student is watching move, must stay in sight.
    b_ = window.addArrow(1, 6, colours::green, Qt::DashLine);
    a_ = window.addArrow(0, 4, colours::blue);
    resultant_ = window.addArrow(2, 8, colours::red);
    window.addLine3(5, {{zero, 6600}, {zero, 3360}, colours::black, 1, Qt::DotLine, false});
}

void OppositeDirectionScene::showEmptyTable()
{
    table_.vectors()->setCaption(twoVectorColumn());
    table_.magnitudes()->setCaption(
        words_.magnitudeColumn({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    table_.directions()->setCaption(directionColumn(words_, QStringLiteral("    ")));
}

void OppositeDirectionScene::hideArrows()
{
    // The range 0 to 8 takes in the table's column rules 3 and 7, so they have to be shown again
    // afterwards.
    window_.hideLine3(0, 8);
    window_.stage().line(line3, 3).show();
    window_.stage().line(line3, 7).show();
}

void OppositeDirectionScene::setUpProblem()
{
    showEmptyTable();
    for (int index = 0; index <= 8; ++index)
        window_.stage().line(line3, index).show();
    // The pick comes before the arrows are placed, as it sets their lengths. Placing A also takes
    // it back to its own row after the last round's slides.
    pickUnequalMagnitudes();
    // The previous answer must not show while the next problem is being looked at.
    resultant_.hide();
    showMagnitudes(QStringLiteral(" "));
    const LessonState &state = window_.state();
    a_.place({zero, rowA}, state.magA, right);
    b_.place({zero, rowB}, state.magB, left);
}

void OppositeDirectionScene::pickUnequalMagnitudes()
{
    LessonState &state = window_.state();
    // The limit has to stand before the first pick.
    state.randomMax = 10;
    // Equal magnitudes would leave no resultant to draw and no direction to name.
    do {
        PickMagnitudes(state, services_.random, services_.beeper);
        state.magA = state.randA;
        state.magB = state.randB;
    } while (state.randA == state.randB);
}

void OppositeDirectionScene::showMagnitudes(const QString &last)
{
    const LessonState &state = window_.state();
    table_.magnitudes()->setCaption(
        words_.magnitudeColumn({StageNumber(std::abs(state.magA), convention_),
                                StageNumber(std::abs(state.magB), convention_), last}));
}

Task OppositeDirectionScene::slideLeft()
{
    const LineRef shaftB = b_.shaft();
    // The shaft stops short of the tip, so the head is added to get B's whole length. With A = 7
    // and B = 3, A's tail ends at -3 and its tip at 4, which is A - B.
    const double step = (std::abs(shaftB.x2() - shaftB.x1()) + headLength) / frames;
    for (int frame = 0; frame < frames; ++frame) {
        co_await window_.pause(frameSeconds);
        a_.moveBy(-step, 0);
    }
}

Task OppositeDirectionScene::slideDown()
{
    // Stage y grows downwards: from row 3500 to row 4000 stepY is -20, so A drops 20 twips a
    // frame.
    const double stepY = (a_.shaft().y1() - b_.shaft().y1()) / frames;
    for (int frame = 0; frame < frames; ++frame) {
        co_await window_.pause(frameSeconds);
        a_.moveBy(0, -stepY);
    }
}

void OppositeDirectionScene::showResultant()
{
    const LessonState &state = window_.state();
    // The sign gives the direction and the absolute value the length: picks of 3 and 8 give -5,
    // drawn 5 long to the left and written as 5 at 180 degrees.
    const int difference = state.randA - state.randB;
    resultant_.place({zero, rowResultant}, std::abs(difference), difference >= 0 ? right : left);
    resultant_.show();
    showMagnitudes(StageNumber(std::abs(difference), convention_));
    table_.directions()->setCaption(
        directionColumn(words_, StageNumber(difference >= 0 ? 0 : 180, convention_)));
}

} // namespace quorvane

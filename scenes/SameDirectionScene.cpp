/*
 * Adds two vectors that point the same way: both start at the scale's zero, and the resultant is
 * as long as the two together. placeVectors must come before each headToTail, which moves A in
 * steps from where it stands and does not put it back.
 */
#include "scenes/SameDirectionScene.h"

#include "runtime/canvas/ValueScale.h"
#include "scenes/StageWords.h"

namespace quorvane {

namespace {
constexpr int frames = 25;
constexpr double frameSeconds = 0.1;
} // namespace

SameDirectionScene::SameDirectionScene(StageWindow &window) : window_(window)
{
    addValueScale(window.stage(), ScaleRange::ZeroToTwenty);
    a_ = window.addArrow(0, 4, colours::blue);
    b_ = window.addArrow(1, 6, colours::green);
    resultant_ = window.addArrow(2, 8, colours::red);
    // The arrows take Line3 indexes 0, 1, 2, 4, 6 and 8; these fill the gaps in the range that
    // hideAll hides.
    for (const int unused : {3, 5, 7})
        window.addLine3(unused, arrowLine(colours::black));
}

void SameDirectionScene::hideAll()
{
    window_.hideLine3(0, 8);
}

void SameDirectionScene::placeVectors(double magA, double magB)
{
    const double zero = zeroX(ScaleRange::ZeroToTwenty);
    a_.place({zero, rowA}, magA, 0);
    b_.place({zero, rowB}, magB, 0);
    resultant_.place({zero, rowResultant}, magA + magB, 0);
}

Task SameDirectionScene::headToTail()
{
    const LineRef shaftB = b_.shaft();
    // For A = 3 and B = 4, A ends up reaching from 4 to 7, its tip level with the resultant's.
    const double step = (shaftB.x2() - shaftB.x1() + headLength) / frames;
    for (int frame = 0; frame < frames; ++frame) {
        co_await window_.pause(frameSeconds);
        a_.moveBy(step, 0);
    }
    // From row 3000 to row 4000 this is -40, so A drops 40 twips a frame.
    const double stepY = (a_.shaft().y1() - shaftB.y1()) / frames;
    co_await window_.pause(frameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
        co_await window_.pause(frameSeconds);
        a_.moveBy(0, -stepY);
    }
}

QString sameDirectionColumn(const StageWords &words, const QString &last)
{
    return words.directionColumn({QStringLiteral("0"), QStringLiteral("0"), last});
}

QString sameDirectionColumn(const QString &last)
{
    return sameDirectionColumn(StageWords::inForce(), last);
}

} // namespace quorvane

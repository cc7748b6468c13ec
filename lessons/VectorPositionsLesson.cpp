/*
 * Runs an animated lesson in which arrows, each drawn as a shaft line and a head line, slide
 * without turning. The constructor creates the lines hidden; either button then starts the run,
 * which awaits the blue arrow's slides and after them the slanted arrow's. A slide moves the lines
 * a small step per frame and waits at a pause between steps. Copies are left at places the arrow
 * has passed, so their ends have to be read before the arrow moves on.
 */
#include "lessons/VectorPositionsLesson.h"

#include "runtime/canvas/LineMoves.h"
#include "runtime/canvas/ValueScale.h"
#include "runtime/core/Picks.h"

#include <QPushButton>

namespace quorvane {

namespace {

// Steps in each slide, so a step is the distance over 25: 80 twips a frame make 2000.
constexpr int frames = 25;
constexpr double slowFrame = 0.05;
constexpr double fastFrame = 0.1; // the slanted arrow's frames
constexpr double startX = 960;
constexpr double firstRow = 3000;

// A's lines and its two copies.
constexpr int shaftA = 0, headA = 4;
constexpr int firstCopy = 1, firstCopyHead = 5;
constexpr int secondCopy = 3, secondCopyHead = 7;
// The slanted arrow S and its three copies.
constexpr int shaftS = 8, headS = 9;
// Each pair is shaft, then head. In the second and third pairs the shaft has the higher index, so
// the order does not follow the numbers.
constexpr int copiesOfS[3][2] = {{10, 11}, {13, 12}, {15, 14}};

// S at 45 degrees: its shaft runs 1414 twips right and up, its head 176.75 further.
constexpr QPointF shaftOfS(1414, -1414);
constexpr QPointF headOfS(176.75, -176.75);
// About the length of S's shaft: the root of 1414² + 1414² is 1999.7.
constexpr double referenceLength = 2000;

} // namespace

VectorPositionsLesson::VectorPositionsLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector4A"), tr("Vector Properties"), {11880, 7785},
                  parent)
{
    stage().addLabel(QStringLiteral("Label6"), {3600, 120, 4695, 495},
                     tr("Vector Positions and Movements"), headingFont(), QColor(),
                     Qt::AlignHCenter | Qt::AlignTop);
    const FontSpec buttonFont{QStringLiteral("MS Sans Serif"), 9.75};
    auto *startButton = stage().addButton(QStringLiteral("cmdStart"), {3840, 720, 1695, 615},
                                          tr("Start"), buttonFont);
    auto *silentButton = stage().addButton(QStringLiteral("cndNoSound"), {6480, 720, 1695, 615},
                                           tr("Silent"), buttonFont);
    connect(startButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, run(Narration::Spoken)); });
    connect(silentButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, run(Narration::Silent)); });
    addExitMenu();
    addValueScale(stage(), ScaleRange::ZeroToTwenty);

    for (const int shaft : {shaftA, firstCopy, secondCopy, 2})
        addLine3(shaft, arrowLine(colours::blue));
    for (const int head : {headA, firstCopyHead, secondCopyHead})
        addLine3(head, arrowLine(colours::magenta));
    addLine3(6, arrowLine(colours::magenta, Qt::DashLine));
    for (const int shaft : {shaftS, copiesOfS[0][0], copiesOfS[1][0], copiesOfS[2][0]})
        addLine3(shaft, arrowLine(colours::green));
    for (const int head : {headS, copiesOfS[0][1], copiesOfS[1][1], copiesOfS[2][1]})
        addLine3(head, arrowLine(colours::magenta, Qt::DashLine));
    reference_ = stage().addLine(QStringLiteral("Line4"),
                                 {{0, 0}, {0, 0}, colours::black, 1, Qt::DotLine, false});
    // Comes last, since it reaches for all sixteen Line3 elements and for Line4.
    hideAllLines();
}

void VectorPositionsLesson::hideAllLines()
{
    hideLine3(0, 15);
    reference_.hide();
}

// The start is read from the shaft's right end, so call this after the shaft has moved, not
// before.
void VectorPositionsLesson::placeHeadOfA(double length)
{
    const QPointF end = line3(shaftA).p2();
    line3(headA).setEnds(end, end + QPointF(length, 0));
}

Task VectorPositionsLesson::run(Narration narration)
{
    // The two parts share the stage and each begins by hiding every line, so the second may start
    // only when the first has finished.
    co_await slideBlueArrow(narration);
    co_await slideSlantedArrow();
}

Task VectorPositionsLesson::slideBlueArrow(Narration narration)
{
    hideAllLines();
    state_.randomMax = 5;
    PickMagnitudes(state_, services_.random, services_.beeper);
    state_.magA = state_.randA;
    state_.magB = state_.randB;
    const double a = state_.magA;
    LineRef shaft = line3(shaftA);
    shaft.setEnds({startX, firstRow}, {startX + twipsPerUnit * a, firstRow});
    placeHeadOfA(headLength);
    shaft.show();
    line3(headA).show();
    // Taken before the first slide, because the shaft's own ends change with it. The copies stay
    // hidden until the arrow has left this place.
    copyEnds(line3(firstCopy), shaft);
    copyEnds(line3(firstCopyHead), line3(headA));
    co_await pause(slowFrame);

    // Right by its own length and its head; the head stretches by a step while it slides.
    const double alongItself = (headLength + twipsPerUnit * a) / frames;
    // The 25 steps add up to shaft plus head, so the tail stops where the tip of the head was at
    // the start.
    for (int frame = 0; frame < frames; ++frame) {
        co_await pause(slowFrame);
        shiftLines({shaft}, alongItself, 0);
        // Set from headLength anew in each frame, so the stretch stays at one step and does not
        // add up.
        placeHeadOfA(headLength + alongItself);
    }
    line3(firstCopy).show();
    line3(firstCopyHead).show();

    // Down 2000 twips; the head keeps its length and goes down with the shaft.
    co_await pause(slowFrame);
    // 25 steps of 80 take the arrow from y = 3000 to y = 5000.
    for (int frame = 0; frame < frames; ++frame) {
        co_await pause(slowFrame);
        shiftLines({shaft, line3(headA)}, 0, 80);
    }
    // Read between the slide down and the next slide right: the second copy marks this place.
    const double secondPlaceX1 = shaft.x1();
    if (narration == Narration::Spoken)
        co_await PlayClip(QStringLiteral("v19.wav"), 15);

    // Right by its shaft's length, so that its tail comes to where its shaft ended.
    const double alongShaft = twipsPerUnit * a / frames;
    LineRef copy = line3(secondCopy);
    // Must precede the loop, while shaft.x2() is still the right end at the second place.
    copy.setEnds({secondPlaceX1, shaft.y1()}, {shaft.x2(), shaft.y1()});
    line3(secondCopyHead).setEnds(copy.p2(), copy.p2() + QPointF(headLength, 0));
    for (int frame = 0; frame < frames; ++frame) {
        copy.hide();
        co_await pause(slowFrame);
        shiftLines({shaft}, alongShaft, 0);
        placeHeadOfA(headLength + alongShaft);
    }
    copy.show();
    line3(secondCopyHead).show();

    // Diagonally up and to the right.
    for (int frame = 0; frame < frames; ++frame) {
        co_await pause(slowFrame);
        // In all 2500 right and 3500 up, from y = 5000 to y = 1500; y grows downwards.
        shiftLines({shaft}, 100, -140);
        // Drops the extra step of the level slides, so the head is back at its plain length.
        placeHeadOfA(headLength);
    }
    if (narration == Narration::Spoken)
        co_await PlayClip(QStringLiteral("v20.wav"), 10);
    else
        co_await pause(5);
    // A pick nobody looks at, so the generator goes on as it always has after this lesson.
    PickMagnitudes(state_, services_.random, services_.beeper);
}

// S's tail goes from (960, 3000) to (3960, 3000), then to (3960, 6000), and stops at (6960, 4500),
// where S itself stays as the fourth arrow.
Task VectorPositionsLesson::slideSlantedArrow()
{
    hideAllLines();
    const QPointF tail(startX, firstRow);
    reference_.setEnds(tail, tail + QPointF(referenceLength, 0));
    LineRef shaft = line3(shaftS);
    LineRef head = line3(headS);
    shaft.setEnds(tail, tail + shaftOfS);
    head.setEnds(shaft.p2(), shaft.p2() + headOfS);
    shaft.show();
    head.show();
    reference_.show();

    // The first copy is placed now and shown once S has moved off it.
    placeCopyOfS(0);
    co_await slideS(120, 0);
    showCopyOfS(0);
    placeCopyOfS(1);
    // Unlike copy 0 it is shown before S leaves; the two coincide until the next slide.
    showCopyOfS(1);
    co_await slideS(0, 120);
    placeCopyOfS(2);
    showCopyOfS(2);
    co_await slideS(120, -60);
}

void VectorPositionsLesson::placeCopyOfS(int copy)
{
    copyEnds(line3(copiesOfS[copy][0]), line3(shaftS));
    copyEnds(line3(copiesOfS[copy][1]), line3(headS));
}

void VectorPositionsLesson::showCopyOfS(int copy)
{
    line3(copiesOfS[copy][0]).show();
    line3(copiesOfS[copy][1]).show();
}

Task VectorPositionsLesson::slideS(double dx, double dy)
{
    for (int frame = 0; frame < frames; ++frame) {
        co_await pause(fastFrame);
        // The dotted line takes the same step as S, which keeps it at S's tail.
        shiftLines({line3(shaftS), line3(headS), reference_}, dx, dy);
    }
}

} // namespace quorvane

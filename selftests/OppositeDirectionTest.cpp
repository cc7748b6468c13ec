/*
 * Runs a self test on two opposite vectors. The scene sets up each problem; showSolution then
 * takes the two magnitudes from state_, grades the typed answer, writes the answer back to state_
 * and has the scene slide the arrows before the resultant appears. The grade is taken once, so the
 * figures shown at the start and the review at the end rest on the same result.
 */
#include "selftests/OppositeDirectionTest.h"

#include <QPushButton>

namespace quorvane {

namespace {

// The two upright rules share the name Line3 and differ by their numbers, 3 and 7; they stand at x
// 1800 and 3480, between the columns.
const VectorTableLayout tableLayout{
    {QStringLiteral("Label2"), {120, 480, 5415, 2175}},
    colours::cyan,
    {QStringLiteral("Shape1"), {360, 600, 4935, 1935}},
    {QStringLiteral("Label10"), {600, 720, 1215, 1695}},
    {QStringLiteral("Label11"), {2280, 720, 1215, 1695}},
    {QStringLiteral("Label9"), {3720, 720, 1455, 1695}},
    colours::cyan,
    {{QStringLiteral("Line4"), -1, {360, 1200}, {5280, 1200}},
     {QStringLiteral("Line5"), -1, {360, 1560}, {5280, 1560}},
     {QStringLiteral("Line6"), -1, {360, 2040}, {5280, 2040}},
     {QStringLiteral("Line3"), 3, {1800, 2520}, {1800, 600}, colours::darkGrey},
     {QStringLiteral("Line3"), 7, {3480, 2520}, {3480, 600}, colours::black}}};

const SelfTestLayout selfTestLayout{{QStringLiteral("Label6"), {3240, 0, 6375, 375}},
                                    {},
                                    {QStringLiteral("Command6"), {5880, 600, 1335, 615}},
                                    {QStringLiteral("cmdCheckAns"), {5880, 1680, 1335, 615}},
                                    {{QStringLiteral("Label14"), {7680, 480, 3735, 2175}},
                                     {QStringLiteral("Shape4"), {7800, 600, 3495, 1935}},
                                     {QStringLiteral("Label13"), {8760, 720, 735, 375}},
                                     {QStringLiteral("Label12"), {9600, 720, 735, 375}},
                                     {QStringLiteral("Label5"), {10440, 720, 735, 375}},
                                     {QStringLiteral("Label8"), {7920, 1200, 855, 375}},
                                     {QStringLiteral("Label4"), {7920, 1800, 855, 375}},
                                     {8760, 1200, 735, 375},
                                     {8760, 1800, 735, 375},
                                     {9600, 1200, 735, 375},
                                     {9600, 1800, 735, 375},
                                     {10440, 1200, 735, 375},
                                     {10440, 1800, 735, 405}},
                                    {},
                                    false};

} // namespace

OppositeDirectionTest::OppositeDirectionTest(Services &services, QWidget *parent)
    : SelfTestWindow(services, QStringLiteral("frmVector5AT"),
                     tr("Testing Vectors In Opposite Directions"), parent),
      scene_(*this, services, tableLayout)
{
    // The shared layout is constant and built before any window, so the texts that pass through
    // tr() go into a copy made here, in the language in force when the window opens.
    SelfTestLayout layout = selfTestLayout;
    layout.headingText = tr("Vectors In The Opposite Directions Self Test");
    layout.missing = tr("You must input your answer first.");
    addSelfTest(layout);
    // The layout keeps a "Continue" button that this test never offers.
    stage().addButton(QStringLiteral("cndNoSound"), {120, 2880, 1335, 615}, tr("Continue"))->hide();
    scene_.showEmptyTable();
    scene_.hideArrows();
}

void OppositeDirectionTest::setUpProblem()
{
    scene_.setUpProblem();
}

Task OppositeDirectionTest::showSolution(TypedAnswer typed)
{
    offerNewProblem();
    answers().setResultsEnabled(false);
    const Check check = GradeOppositeDirection(state_.magA, state_.magB, typed);
    showFigures(check);
    // The scene draws the signed difference: B's direction when B is the longer.
    state_.answerMag = state_.magA - state_.magB;
    // The angle is the one the grader shows, while the magnitude above keeps its sign: lengths 3
    // and 5 give -2.
    state_.answerAngle = check.shown.degrees;

    // Each slide is awaited, so the move down starts only after the move left and the short pause,
    // and the resultant is drawn once both are done.
    co_await scene_.slideLeft();
    co_await pause(0.1);
    co_await scene_.slideDown();
    scene_.showResultant();
    review(check, OppositeDirectionScene::studentArrowTail());
}

} // namespace quorvane

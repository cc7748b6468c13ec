/*
 * Runs a self test on two vectors that point the same way. setUpProblem draws two random
 * magnitudes into state_, places the arrows and fills in the vector table with its last row open.
 * showSolution grades the typed answer, stores the shown answer in state_, joins the arrows head
 * to tail and completes the table from that stored value. The scene handles the arrows only; the
 * table is written here.
 */
#include "selftests/SameDirectionTest.h"

#include "runtime/core/NumberRules.h"
#include "runtime/core/Picks.h"
#include "runtime/core/VectorMath.h"

namespace quorvane {

namespace {

const VectorTableLayout tableLayout{{QStringLiteral("Label9"), {240, 480, 4815, 2175}},
                                    colours::paleCyan,
                                    {QStringLiteral("Shape1"), {480, 720, 4335, 1695}},
                                    {QStringLiteral("Label5"), {480, 720, 855, 1695}},
                                    {QStringLiteral("Label4"), {2040, 720, 1335, 1695}},
                                    {QStringLiteral("Label8"), {3600, 720, 1095, 1695}},
                                    colours::cyan,
                                    {{QStringLiteral("Line4"), -1, {480, 1200}, {4800, 1200}},
                                     {QStringLiteral("Line5"), -1, {480, 1560}, {4800, 1560}},
                                     {QStringLiteral("Line6"), -1, {480, 1920}, {4800, 1920}},
                                     {QStringLiteral("Line7"), -1, {1680, 720}, {1680, 2400}},
                                     {QStringLiteral("Line8"), -1, {3480, 720}, {3480, 2400}}}};

const SelfTestLayout selfTestLayout{{QStringLiteral("Label6"), {2160, 0, 7215, 495}},
                                    {},
                                    {QStringLiteral("cmdNew"), {10080, 720, 1455, 615}},
                                    {QStringLiteral("cmdCheckAnswer"), {10080, 1680, 1455, 615}},
                                    {{QStringLiteral("Label11"), {5280, 480, 4215, 2175}},
                                     {QStringLiteral("Shape4"), {5520, 720, 3735, 1695}},
                                     {QStringLiteral("Label13"), {6480, 840, 735, 375}},
                                     {QStringLiteral("Label12"), {7320, 840, 735, 375}},
                                     {QStringLiteral("Label10"), {8160, 840, 855, 375}},
                                     {QStringLiteral("Label3"), {5640, 1320, 735, 375}},
                                     {QStringLiteral("Label2"), {5640, 1920, 735, 375}},
                                     {6480, 1320, 735, 375},
                                     {6480, 1920, 735, 375},
                                     {7320, 1320, 735, 375},
                                     {7320, 1920, 735, 375},
                                     {8160, 1320, 735, 375},
                                     {8160, 1920, 735, 405}},
                                    {},
                                    true,
                                    true};

} // namespace

// The base class is complete before the members are built, so stage() can already be handed to
// table_.
SameDirectionTest::SameDirectionTest(Services &services, QWidget *parent)
    : SelfTestWindow(services, QStringLiteral("frmVector3AT"),
                     tr("Testing Vectors in Same Direction"), parent),
      scene_(*this), table_(stage(), tableLayout)
{
    SelfTestLayout layout = selfTestLayout;
    layout.headingText = tr("Vectors In The Same Direction - Self Test");
    layout.missing = tr("You must first input your answers");
    addSelfTest(layout);
    // The boxes take typing from the start; Check Answer waits for a problem.
    answers().setInputEnabled(true);
    // Before the first problem the magnitude column holds blanks, because state_ has no drawn
    // magnitudes to show yet.
    table_.directions()->setCaption(sameDirectionColumn(QStringLiteral("0")));
    table_.vectors()->setCaption(twoVectorColumn());
    table_.magnitudes()->setCaption(
        tableColumn(tr("Magnitude"), tr("(Relative)"),
                    {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    scene_.hideAll();
}

// Rewrites all three columns from state_, so magA and magB must be set before the call. The
// arguments fill only the last row, the resultant's: blank while the problem is open, the answer
// once it is solved.
void SameDirectionTest::writeTable(const QString &lastMagnitude, const QString &lastDirection)
{
    table_.directions()->setCaption(sameDirectionColumn(lastDirection));
    table_.vectors()->setCaption(twoVectorColumn());
    table_.magnitudes()->setCaption(
        tableColumn(tr("Magnitude") + QLatin1Char(' '), tr("(Relative)"),
                    {shownFigure(state_.magA), shownFigure(state_.magB), lastMagnitude}));
}

QString SameDirectionTest::shownFigure(double value) const
{
    // The value becomes text first and is then shaped as a figure; both steps get the same
    // numbers(), so they follow one number convention.
    return FigureText(NumberText(value, numbers()), numbers());
}

void SameDirectionTest::setUpProblem()
{
    // Clears the previous solution, its resultant included, before new arrows are placed.
    scene_.hideAll();
    // The limit has to be in state_ before PickMagnitudes, which receives its settings through
    // that object.
    state_.randomMax = 10;
    PickMagnitudes(state_, services_.random, services_.beeper);
    // The drawn values are copied because placing, the table and the grading all read magA and
    // magB, not randA and randB.
    state_.magA = state_.randA;
    state_.magB = state_.randB;
    // Vectors that point the same way at 0 degrees have a resultant at 0 degrees too.
    state_.answerAngle = 0;
    // Both arrows are placed before they are shown, so they do not appear at the last problem's
    // position.
    scene_.placeVectors(state_.magA, state_.magB);
    scene_.a().show();
    scene_.b().show();
    writeTable(QString(), QStringLiteral(" "));
}

Task SameDirectionTest::showSolution(TypedAnswer typed)
{
    answers().setResultsEnabled(false);
    writeTable(QString(), QStringLiteral(" "));

    const Check check = GradeSameDirection(state_.magA, state_.magB, typed);
    showFigures(check);
    // Stored before the animation because the table written after it reads answerMag; the table
    // thus gives the same magnitude as the grader's shown answer.
    state_.answerMag = check.shown.magnitude;
    state_.answerAngle = check.shown.degrees;

    scene_.a().head().show();
    scene_.b().head().show();
    co_await pause(0.1);
    // Awaited, so the resultant appears only when the arrows have finished moving.
    co_await scene_.headToTail();

    scene_.resultant().show();
    writeTable(shownFigure(state_.answerMag), QStringLiteral("0 "));
    review(check, SameDirectionScene::studentArrowTail());
    // Comes last because a new problem hides the drawing and overwrites state_, and the steps
    // above still use both.
    offerNewProblem();
}

} // namespace quorvane

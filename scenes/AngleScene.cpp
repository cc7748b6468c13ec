/*
 * Builds the figure of two vectors and their resultant, moves it and keeps its table in step. The
 * constructor adds the lines, and setUpProblem picks a problem into the window's LessonState and
 * draws A and B from it. placeResultant then computes the answer and places the red arrow, whose
 * tip placeCompletionLines reads; cutAnswers shortens the answers only after that. showSolution
 * comes last and writes the table, the red arc and the components from what the state holds by
 * then.
 */
#include "scenes/AngleScene.h"

#include "runtime/canvas/ShapeRef.h"
#include "runtime/canvas/ValueScale.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/Picks.h"
#include "runtime/core/VectorComponents.h"
#include "runtime/core/VectorMath.h"
#include "scenes/StageWords.h"

#include <algorithm>

namespace quorvane {

// The rules take Line3 indices 9 to 13, which the constructor leaves free and hideConstruction
// skips. Three run across under the heading and between the rows, two run down between the
// columns.
const VectorTableLayout parallelogramTable{
    {QStringLiteral("Label5"), {120, 3600, 4335, 2175}},
    colours::cyan,
    {QStringLiteral("Shape1"), {240, 3720, 4095, 1815}},
    {QStringLiteral("Label2"), {360, 3840, 1335, 1815}},
    {QStringLiteral("Label3"), {1800, 3840, 1095, 1815}},
    {QStringLiteral("Label4"), {3120, 3840, 1095, 1815}},
    colours::cyan,
    {{QStringLiteral("Line3"), 9, {240, 4320}, {4320, 4320}, colours::darkGrey},
     {QStringLiteral("Line3"), 10, {240, 4680}, {4320, 4680}, colours::darkGrey},
     {QStringLiteral("Line3"), 11, {240, 5040}, {4320, 5040}, colours::darkGrey},
     {QStringLiteral("Line3"), 12, {1440, 3720}, {1440, 5520}, colours::black},
     {QStringLiteral("Line3"), 13, {2760, 3720}, {2760, 5520}, colours::darkGrey}}};

namespace {

// A slide lasts 50 times the frame time, whatever the distance; a longer way only makes each step
// larger.
constexpr int slideFrames = 50;

// The zero ends are placeholders until showSketch or placeCompletionLines sets real ones.
StageLine completionLine(const QColor &colour)
{
    return {{0, 0}, {0, 0}, colour, 1, Qt::DotLine, false};
}

// An arc well inside the shorter of the two arrows it lies between, yet wide enough for its
// label to stand clear of the arrows' heads.
double arcRadius(double magnitude, double otherMagnitude)
{
    // The lower bound also covers a resultant of length 0: the radius is then 350, which
    // showSolution scales by 0.7 to 245.
    return std::clamp(0.35 * twipsPerUnit * std::min(magnitude, otherMagnitude), 350.0, 800.0);
}

} // namespace

// components_ is built from words_ and convention_, and members initialise in the order the class
// declares them, so those two must stay declared above it. The window and the services are held by
// reference and must outlive the scene.
AngleScene::AngleScene(StageWindow &window, Services &services, const VectorTableLayout &table,
                       Method method)
    : window_(window), services_(services), words_(StageWords::inForce()),
      convention_(StudentNumbers(services)), state_(window.state()), table_(window.stage(), table),
      blueArc_(window.stage(), QStringLiteral("BlueArc")),
      resultantArc_(window.stage(), QStringLiteral("ResultantArc")),
      components_(window.stage(), componentsPlace, {words_.blue, words_.green, words_.red},
                  services.showComponents, convention_)
{
    addValueScale(window.stage(), ScaleRange::ZeroToTwenty);
    // The parallelogram windows frame their table in dark grey.
    if (method == Method::Parallelogram)
        window.stage().shape(table.frame.name).setOutline(colours::darkGrey);
    b_ = window.addArrow(0, 7, colours::lightGreen);
    // The general method draws A's head a pixel narrower than the other heads.
    StageLine headA = arrowLine(colours::magenta);
    headA.width = method == Method::General ? 3 : 4;
    // A is put together from two lines because its head differs from its shaft in colour and, in
    // the general method, in width. The shaft is Line3(1) and the head Line3(5).
    a_ = Arrow(window.addLine3(1, arrowLine(colours::blue)), window.addLine3(5, headA));
    resultant_ = window.addArrow(4, 6, colours::red);
    // Only the parallelogram windows ever show these two.
    parallelToA_ = window.addLine3(2, completionLine(colours::black));
    parallelToB_ = window.addLine3(3, completionLine(colours::darkGrey));
    // No member refers to these four. They complete the index ranges 0 to 8 and 14 to 16 that
    // hideConstruction hides.
    for (const int spare : {8, 14, 15, 16})
        window.addLine3(spare, arrowLine(colours::black));
}

void AngleScene::hideConstruction()
{
    // The two ranges leave out 9 to 13, the rules of the table, which must stay in sight.
    window_.hideLine3(0, 8);
    window_.hideLine3(14, 16);
    blueArc_.hide();
    resultantArc_.hide();
    components_.clear();
}

void AngleScene::placeBlueArc()
{
    // The arc takes its centre from A's tail at the time of the call, so it has to be placed again
    // after every move of A.
    blueArc_.show({a_.shaft().p1(), arcRadius(state_.magA, state_.magB), 0, theta_, colours::blue,
                   StageDegrees(theta_, convention_)});
}

void AngleScene::showSketch()
{
    hideConstruction();
    b_.shaft().setEnds({5520, 3360}, {7320, 3360});
    // These ends run from the tip back to the shaft, while Arrow::place leaves the tip in p2. Code
    // that reads b_.head() as B's tip therefore needs setUpProblem first.
    b_.head().setEnds({7800, 3360}, {7320, 3360});
    a_.shaft().setEnds({5520, 3360}, {7200, 2160});
    // In the sketch the red head carries on from the end of A's shaft; A's own head and the red
    // shaft stay hidden.
    resultant_.head().setEnds({7200, 2160}, {7560, 1920});
    parallelToA_.setEnds({7440, 3360}, {9240, 3360});
    parallelToB_.setEnds({7800, 3360}, {8640, 2760});
    for (LineRef line :
         {b_.shaft(), b_.head(), a_.shaft(), resultant_.head(), parallelToA_, parallelToB_})
        line.show();
}

void AngleScene::setUpProblem()
{
    hideConstruction();
    a_.show();
    b_.show();
    state_.randomMax = 5;
    PickMagnitudes(state_, services_.random, services_.beeper);
    // The picks run from 1 to 5 here, so adding 1 gives the magnitudes 2 to 6 and no arrow is too
    // short to read.
    state_.magA = state_.randA + 1;
    state_.magB = state_.randB + 1;
    PickAngles(state_, services_.random, services_.angles);
    theta_ = services_.angles(state_.angleIndex1);
    // Blanks the resultant's row, so the answer to the previous problem does not stand beside the
    // new one.
    writeTable(QStringLiteral(" "), QStringLiteral(" "));
    b_.place(origin, state_.magB, 0);
    a_.place(origin, state_.magA, GradedRadians(theta_));
    // Comes after a_.place, because the arc is centred on A's tail.
    placeBlueArc();
}

void AngleScene::placeResultant()
{
    // Leaves the full values in answerMag and answerAngle, and the arrow below is placed from
    // them. Cutting them earlier would shift the red tip away from the corner of the
    // parallelogram.
    TwoVectorResultant(state_, services_.angles);
    if (state_.answerMag == 0) {
        // Equal and opposite vectors: nothing to draw, not a head turned back on a shaft.
        resultant_.shaft().setEnds(origin, origin);
        resultant_.head().setEnds(origin, origin);
        return;
    }
    resultant_.place(origin, state_.answerMag, GradedRadians(state_.answerAngle));
}

void AngleScene::placeCompletionLines()
{
    const QPointF tipA = a_.head().p2();
    // B is horizontal, so the fourth corner lies level with A's tip and has the x of the
    // resultant's tip. Taking y from A keeps the line parallel to B exactly level. placeResultant
    // must have run for this problem.
    const QPointF corner(resultant_.head().x2(), tipA.y());
    parallelToB_.setEnds(tipA, corner);
    parallelToA_.setEnds(b_.head().p2(), corner);
}

void AngleScene::showCompletionLines()
{
    parallelToA_.show();
    parallelToB_.show();
}

void AngleScene::cutAnswers(int decimals)
{
    state_.answerMag = CutDown(state_.answerMag, decimals);
    state_.answerAngle = CutDown(state_.answerAngle, decimals);
}

void AngleScene::setUpParallelogram()
{
    setUpProblem();
    placeResultant();
    placeCompletionLines();
    // Cut last: placeResultant has already drawn from the full values, and only the table and the
    // red arc use the shorter ones.
    cutAnswers(1);
}

Task AngleScene::slideAOntoB(double frameSeconds)
{
    // Measured once, before A moves: if B is 3000 twips long, A moves 60 a frame and covers 3000
    // in 50 frames. The coroutine resumes into this scene, which must outlive the task.
    const double step = (b_.head().x2() - b_.shaft().x1()) / slideFrames;
    for (int frame = 0; frame < slideFrames; ++frame) {
        co_await window_.pause(frameSeconds);
        a_.moveBy(step, 0);
        placeBlueArc();
    }
}

Task AngleScene::headToTail(double frameSeconds)
{
    setUpProblem();
    co_await slideAOntoB(frameSeconds);
    // A's tip now stands where the resultant from the origin ends, so the red arrow closes the
    // figure.
    placeResultant();
    resultant_.show();
    cutAnswers(2);
    showSolution();
}

void AngleScene::writeTableAtLoad(const QString &directionOfA)
{
    table_.vectors()->setCaption(twoVectorColumn());
    table_.magnitudes()->setCaption(
        words_.magnitudeColumn({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    table_.directions()->setCaption(
        words_.directionColumn({directionOfA, QStringLiteral("0"), QStringLiteral("0")}));
}

void AngleScene::writeTable(const QString &resultantMagnitude, const QString &resultantDirection)
{
    table_.vectors()->setCaption(twoVectorColumn());
    table_.magnitudes()->setCaption(
        words_.magnitudeColumn({StageNumber(state_.magA, convention_),
                                StageNumber(state_.magB, convention_), resultantMagnitude}));
    table_.directions()->setCaption(words_.directionColumn(
        {StageNumber(theta_, convention_), QStringLiteral("0"), resultantDirection}));
}

// Writes the answers at whatever precision they have, so cutAnswers or the Polar overload of
// showSolution belongs before it.
void AngleScene::writeFinalTable()
{
    writeTable(StageNumber(state_.answerMag, convention_),
               StageNumber(state_.answerAngle, convention_));
}

void AngleScene::showSolution()
{
    writeFinalTable();
    // The angle as the table shows it, drawn smaller than Blue's so the two never coincide.
    resultantArc_.show({origin, 0.7 * arcRadius(state_.answerMag, state_.magB), 0,
                        state_.answerAngle, colours::red,
                        StageDegrees(state_.answerAngle, convention_)});
    // Worked out from the givens, not from the cut answers, so the components keep full precision
    // even when a check supplies its own answer.
    const ComponentSet parts = TwoVectorComponents(state_.magA, state_.magB, theta_);
    // A's components start at its present tail, which after a slide is B's tip; the other two
    // start at the origin.
    components_.showSolution(parts, {{a_.shaft().p1(), parts.vectors[0], colours::blue},
                                     {origin, parts.vectors[1], colours::lightGreen},
                                     {origin, parts.resultant, colours::red}});
}

// Overwrites the stored answers, so a later writeFinalTable shows these too. The red arrow is not
// placed again.
void AngleScene::showSolution(const Polar &shown)
{
    state_.answerMag = shown.magnitude;
    state_.answerAngle = shown.degrees;
    showSolution();
}

} // namespace quorvane

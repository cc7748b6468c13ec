/*
 * Runs the head-to-tail addition of three vectors: green A along 0 degrees, blue B at an angle,
 * yellow C turned from B. A problem, read from the data files or picked at random, goes into the
 * set fields of the window's LessonState, and placeConstruction copies it into the working fields
 * and draws it. solve then slides B and C into place, computes and draws the resultant, fills the
 * table and keeps the figures. recordProblem appends those kept figures to a file, so it depends
 * on an earlier solve for the problem just worked.
 */
#include "scenes/MultipleVectorsScene.h"

#include "runtime/canvas/LineMoves.h"
#include "runtime/canvas/ValueScale.h"
#include "runtime/core/DataFileError.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/Picks.h"
#include "runtime/core/VectorComponents.h"
#include "runtime/core/VectorMath.h"
#include "runtime/program/Messages.h"
#include "scenes/StageWords.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// `length` twips from `from` in the direction `radians` above +x (y grows downwards).
QPointF towards(QPointF from, double length, double radians)
{
    return from + StageOffset(length, radians);
}

// Length of three of the four guides; the one drawn at A's tip copies B's shaft instead.
constexpr double guideLength = 1000;

// The ends are placeholders until placeConstruction sets them.
StageLine guide(const QColor &colour)
{
    return {{0, 0}, {0, 0}, colour, 1, Qt::DotLine, false};
}

// An arc inside the shorter of the two arrows it lies between, wide enough for its label.
double arcRadius(double magnitude, double otherMagnitude)
{
    // The lower bound holds even for a magnitude of 0, which gives 300. Callers adjust the result:
    // placeArcs may add 250, and showAnswerTable multiplies by 0.7.
    return std::clamp(0.4 * twipsPerUnit * std::min(magnitude, otherMagnitude), 300.0, 700.0);
}

} // namespace

// Built on the first call and kept for the rest of the program, so callers may hold on to the
// reference. The rules have names of their own, Line4 to Line9, and are out of reach of hideAll,
// which works on Line3.
const VectorTableLayout &MultipleVectorsScene::lessonTable()
{
    // The magnitude and direction columns reach to the next rule (the layout drew them 735 wide,
    // on the panel's own colour): the installed faces run wider, and a column shrunk to fit
    // "Magnitude" would shrink its line pitch too and slide the lower rows across the rules.
    static const VectorTableLayout layout{
        {QStringLiteral("Label5"), {240, 960, 3615, 2415}},
        colours::lightCyan,
        {QStringLiteral("Shape1"), {480, 1080, 3135, 2175}},
        {QStringLiteral("Label2"), {600, 1200, 855, 2055}},
        {QStringLiteral("Label3"), {1800, 1200, 840, 2055}},
        {QStringLiteral("Label4"), {2760, 1200, 840, 2055}},
        colours::lightCyan,
        {{QStringLiteral("Line4"), -1, {480, 1680}, {3600, 1680}},
         {QStringLiteral("Line5"), -1, {480, 2040}, {3600, 2040}},
         {QStringLiteral("Line6"), -1, {480, 2520}, {3600, 2520}},
         {QStringLiteral("Line7"), -1, {480, 2880}, {3600, 2880}},
         {QStringLiteral("Line8"), -1, {1680, 1080}, {1680, 3240}},
         {QStringLiteral("Line9"), -1, {2640, 1080}, {2640, 3240}}}};
    return layout;
}

// Adds every line and box the scene uses, so the later methods only move, show, hide or fill them.
// The layout of the record boxes is read here alone: its texts fill the boxes and also give kept_
// its first figures. The window and the services are held by reference and must outlive the scene.
MultipleVectorsScene::MultipleVectorsScene(StageWindow &window, Services &services,
                                           const VectorTableLayout &table,
                                           const RecordBoxesLayout &recordBoxes,
                                           const ComponentsLayout &components)
    : window_(window), services_(services), words_(StageWords::inForce()),
      convention_(StudentNumbers(services)),
      fromBlue_(QCoreApplication::translate("MultipleVectorsScene", "%1 from Blue")),
      vectorHeads_{QCoreApplication::translate("MultipleVectorsScene", "Vector"),
                   QCoreApplication::translate("MultipleVectorsScene", "(Color)")},
      table_(window.stage(), table), blueArc_(window.stage(), QStringLiteral("BlueArc")),
      yellowArc_(window.stage(), QStringLiteral("YellowArc")),
      resultantArc_(window.stage(), QStringLiteral("ResultantArc")),
      components_(window.stage(), components,
                  {words_.blue, words_.green, words_.yellow, words_.red}, services.showComponents,
                  convention_)
{
    addValueScale(window.stage(), ScaleRange::ZeroToTwenty);
    // The guides are added before the arrows, so the arrows are painted over them. Together with
    // the arrows they take up Line3(0) to Line3(11), the range hideAll hides.
    alongA_ = window.addLine3(5, guide(colours::black));
    bAtATip_ = window.addLine3(2, guide(colours::darkGrey));
    alongB_ = window.addLine3(6, guide(colours::blue));
    cAtBTip_ = window.addLine3(7, guide(colours::red));
    // Painted in this order: the resultant lies over the vectors it sums, C (the one that moves
    // last) over A and B.
    a_ = window.addArrow(0, 8, colours::lightGreen);
    b_ = window.addArrow(1, 9, colours::blue);
    c_ = window.addArrow(3, 10, colours::yellow);
    resultant_ = window.addArrow(4, 11, colours::red);

    // Boxes are named from 1 while the arrays count from 0: Text1 takes place 0 and text 0.
    for (std::size_t index = 0; index < recordBoxes_.size(); ++index) {
        QLineEdit *box = window.stage().addTextBox(
            QStringLiteral("Text%1").arg(index + 1), recordBoxes.places[index],
            QCoreApplication::translate("MultipleVectorsScene", "Kept for recording"));
        box->setText(QString::fromLatin1(recordBoxes.texts[index]));
        // For maintenance only: no student ever sees these.
        window.stage().keepOutOfSight(box);
        recordBoxes_[index] = box;
    }
    // Takes the number in a box's name, so figure(5) reads the text at index 4.
    const auto figure = [&](int number) {
        return TextValue(QString::fromLatin1(recordBoxes.texts[std::size_t(number - 1)]));
    };
    // Until the first solve, recordProblem would append these starting figures. Numbers 4 and 8
    // are passed over because those boxes hold the answer, which is not part of a problem set.
    kept_.setMagA = figure(1);
    kept_.setMagB = figure(2);
    kept_.setMagC = figure(3);
    kept_.setAngleB = figure(5);
    kept_.setAngleA = figure(6);
    kept_.setTurnC = figure(7);
}

int MultipleVectorsScene::countProblemSets() const
{
    return CountProblemSets(ProblemSetFiles(services_));
}

// On failure the message is shown, false is returned and `sets` keeps what it held, as the
// assignment is reached only when the reading succeeds. Exceptions of other types pass through to
// the caller.
bool MultipleVectorsScene::readProblemSets(std::vector<ProblemSet> &sets)
{
    try {
        sets = ReadProblemSets(ProblemSetFiles(services_));
        return true;
    } catch (const DataFileError &error) {
        showMessage(&window_, error.message());
        return false;
    }
}

void MultipleVectorsScene::chooseProblem(const std::vector<ProblemSet> &sets)
{
    LessonState &state = window_.state();
    state.setCount = static_cast<int>(sets.size());
    // Runs for an empty list too, with setCount 0, before the early return.
    PickSetIndex(state, services_.random, services_.beeper);
    // With no sets the bounds below would be 1 and 0, which std::clamp does not allow, and there
    // would be nothing to index. The state then keeps the problem it had.
    if (sets.empty())
        return;
    // setIndex counts from 1. With 5 sets, 7 is held to 5 and reads sets[4], and 0 is raised to 1
    // and reads sets[0]. state.setIndex itself is not changed.
    const int index = std::clamp(state.setIndex, 1, state.setCount);
    UseProblemSet(sets[static_cast<std::size_t>(index - 1)], state);
}

// Fills the same set fields as a problem from the files, so placeConstruction treats both kinds
// alike. The magnitudes are used as picked, without the 1 that AngleScene adds.
void MultipleVectorsScene::pickRandomProblem()
{
    LessonState &state = window_.state();
    state.randomMax = 4;
    PickMagnitudes(state, services_.random, services_.beeper);
    state.setMagA = state.randA;
    state.setMagB = state.randB;
    state.setMagC = state.randC;
    PickAngles(state, services_.random, services_.angles);
    state.setAngleB = services_.angles(state.angleIndex1);
    // A lies along 0 degrees in every construction; placeConstruction places it at 0 without
    // reading this field.
    state.setAngleA = 0;
    // The second angle is C's turn from B, not its direction: 40 for B and 30 here put C at 70
    // degrees.
    state.setTurnC = services_.angles(state.angleIndex2);
}

void MultipleVectorsScene::hideAll()
{
    // Covers all four arrows and all four guides.
    window_.hideLine3(0, 11);
    for (AngleArc *arc : {&blueArc_, &yellowArc_, &resultantArc_})
        arc->hide();
    components_.clear();
}

// Each arc is centred on the present tail of its arrow, so headToTail calls this after every step.
// Blue's arc opens from 0 degrees; Yellow's begins at Blue's direction and spans only the turn,
// which is why its label says that it is measured from Blue.
void MultipleVectorsScene::placeArcs()
{
    const LessonState &state = window_.state();
    blueArc_.show({b_.shaft().p1(), arcRadius(state.magB, state.magA), 0, state.setAngleB,
                   colours::blue, StageDegrees(state.setAngleB, convention_)});
    // While Yellow shares Blue's tail the two arcs are drawn at different radii.
    const bool sharedTail = c_.shaft().p1() == b_.shaft().p1();
    // The extra 250 goes as soon as B leaves the origin, so Yellow's arc becomes smaller at the
    // first step of the slide.
    yellowArc_.show({c_.shaft().p1(), arcRadius(state.magC, state.magB) + (sharedTail ? 250 : 0),
                     state.setAngleB, state.setTurnC, colours::yellow,
                     fromBlue_.arg(StageDegrees(state.setTurnC, convention_))});
}

void MultipleVectorsScene::placeConstruction(bool withResultantHead)
{
    LessonState &state = window_.state();
    // The set fields stay as the problem gave them, in degrees; the drawing and the animation use
    // these working copies.
    state.magA = state.setMagA;
    state.magB = state.setMagB;
    state.magC = state.setMagC;
    state.angleB = GradedRadians(state.setAngleB);
    // The turn is added to B's angle before the conversion, so angleC is a full direction from 0
    // degrees, while setTurnC remains relative to B.
    state.angleC = GradedRadians(state.setAngleB + state.setTurnC);

    // Also clears the resultant, its arc and the components of the previous problem before
    // anything new is placed.
    hideAll();
    a_.place(origin, state.magA, 0);
    b_.place(origin, state.magB, state.angleB);
    c_.place(origin, state.magC, state.angleC);
    const QPointF aEnd = a_.shaft().p2();
    alongA_.setEnds(aEnd, aEnd + QPointF(guideLength, 0));
    // B is going to slide by exactly A's length, so its shaft shifted by that much shows in
    // advance where it will land.
    const QPointF shiftToATip(twipsPerUnit * state.magA, 0);
    bAtATip_.setEnds(origin + shiftToATip, b_.shaft().p2() + shiftToATip);
    // Both guides below start at B's tip, so B must be placed first. headToTail later carries them
    // along with it.
    const QPointF bTip = b_.head().p2();
    alongB_.setEnds(bTip, towards(bTip, guideLength, state.angleB));
    cAtBTip_.setEnds(bTip, towards(bTip, guideLength, state.angleC));

    for (Arrow *arrow : {&a_, &b_, &c_})
        arrow->show();
    for (LineRef line : {alongA_, bAtATip_, alongB_, cAtBTip_})
        line.show();
    placeArcs();
    resultant_.hide();
    if (withResultantHead)
        resultant_.head().show();
}

// When `sets` is empty chooseProblem leaves the set fields alone, and the problem already in the
// state is drawn again.
void MultipleVectorsScene::setUpProblem(const std::vector<ProblemSet> &sets)
{
    chooseProblem(sets);
    placeConstruction();
    showProblemTable();
}

void MultipleVectorsScene::setUpRandomProblem()
{
    pickRandomProblem();
    placeConstruction(true);
    showProblemTable();
}

// The order matters: drawResultant needs the magnitude that computeResultant stores, and
// showAnswerTable reads the tails where the slide left them. The arrow is turned by the full
// angle, while the table, the arc and the record get the angle cut to tenths.
Task MultipleVectorsScene::solve(double frameSeconds)
{
    co_await headToTail(frameSeconds);
    const double shownAngle = computeResultant();
    drawResultant(window_.state().answerAngle);
    showAnswerTable(shownAngle);
    keepForRecord(shownAngle);
}

Task MultipleVectorsScene::headToTail(double frameSeconds)
{
    const LessonState &state = window_.state();
    co_await window_.pause(frameSeconds);
    // B and the two guides at its tip travel to A's tip.
    const double stepB = twipsPerUnit * state.magA / frames;
    for (int frame = 0; frame < frames; ++frame) {
        b_.moveBy(stepB, 0);
        // Only the guides fixed to B's tip travel; the ones at A's tip mark the goal and stay.
        shiftLines({alongB_, cAtBTip_}, stepB, 0);
        placeArcs();
        co_await window_.pause(frameSeconds);
    }
    // C rises (or drops) to the height of B's tip, then moves across onto it.
    const double stepUp = (origin.y() - b_.head().y2()) / frames;
    for (int frame = 0; frame < frames; ++frame) {
        c_.moveBy(0, -stepUp);
        placeArcs();
        co_await window_.pause(frameSeconds);
    }
    // Read after B has finished its slide, so the distance includes A's length. Working it out
    // before the first loop would leave C short by that much. C's tail still has the origin's x
    // here; a negative step moves it left.
    const double stepAcross = (b_.head().x2() - origin.x()) / frames;
    for (int frame = 0; frame < frames; ++frame) {
        c_.moveBy(stepAcross, 0);
        placeArcs();
        co_await window_.pause(frameSeconds);
    }
    co_await window_.pause(frameSeconds);
}

ThreeVectorGivens MultipleVectorsScene::givens() const
{
    const LessonState &state = window_.state();
    // Angles go out in the problem's degrees, with C's as its turn from B, not as the radians in
    // angleB and angleC.
    return {state.magA, state.magB, state.magC, state.setAngleB, state.setTurnC};
}

// Handles the two answers differently: the magnitude is cut in the state itself, while the angle
// keeps its full value there and only the returned copy is cut. Callers that show the angle must
// use the returned value.
double MultipleVectorsScene::computeResultant()
{
    LessonState &state = window_.state();
    ThreeVectorResultant(state);
    // Cuts to tenths without rounding: 6.78 becomes floor(67.8) / 10 = 6.7.
    state.answerMag = std::floor(state.answerMag * 10) / 10;
    // floor goes towards minus infinity, so 53.19 gives 53.1, while a negative -12.34 would give
    // -12.4.
    return std::floor(state.answerAngle * 10) / 10;
}

// Takes its length from state.answerMag, which must be set beforehand, and stores the angle it is
// given as the state's answer.
void MultipleVectorsScene::drawResultant(double degrees)
{
    LessonState &state = window_.state();
    state.answerAngle = degrees;
    resultant_.place(origin, state.answerMag, GradedRadians(degrees));
    resultant_.show();
}

// Without the problem all the number cells are blank and both resultant strings are ignored, which
// is why showBlankTable can pass empty ones.
void MultipleVectorsScene::writeTable(const QString &resultantMagnitude,
                                      const QString &resultantDirection, bool withProblem)
{
    const LessonState &state = window_.state();
    const QString blank = QStringLiteral(" ");
    const QString indent = QStringLiteral("   ");
    table_.vectors()->setCaption(tableColumn(indent + vectorHeads_[0], indent + vectorHeads_[1],
                                             {indent + words_.blue, indent + words_.green,
                                              indent + words_.yellow, indent + words_.red}));
    // B is listed first, then A (always along 0 degrees), then C with its turn from B.
    const QStringList magnitudes =
        withProblem ? QStringList{StageNumber(state.magB, convention_),
                                  StageNumber(state.magA, convention_),
                                  StageNumber(state.magC, convention_), resultantMagnitude}
                    : QStringList{blank, blank, blank, blank};
    const QStringList directions =
        withProblem ? QStringList{StageNumber(state.setAngleB, convention_), QStringLiteral(" 0 "),
                                  StageNumber(state.setTurnC, convention_), resultantDirection}
                    : QStringList{blank, blank, blank, blank};
    table_.magnitudes()->setCaption(words_.magnitudeColumn(magnitudes));
    table_.directions()->setCaption(words_.directionColumn(directions));
}

void MultipleVectorsScene::showBlankTable()
{
    writeTable({}, {}, false);
}

void MultipleVectorsScene::showProblemTable()
{
    writeTable(QStringLiteral(" "), QStringLiteral(" "), true);
}

// Needs computeResultant first for answerMag, and the arrows in their final places, since the
// components are drawn from the present tails.
void MultipleVectorsScene::showAnswerTable(double shownAngle)
{
    const LessonState &state = window_.state();
    writeTable(StageNumber(state.answerMag, convention_), StageNumber(shownAngle, convention_),
               true);
    resultantArc_.show({origin, 0.7 * arcRadius(state.answerMag, state.magA), 0, shownAngle,
                        colours::red, StageDegrees(shownAngle, convention_)});
    // Uses the givens at full precision, so the components do not carry the cut made in answerMag.
    const ComponentSet parts =
        ThreeVectorComponents(state.magA, state.magB, state.angleB, state.magC, state.angleC);
    // The parts come in the order of the table's rows, B, A, C, then the resultant; pairing them
    // with the arrows in letter order would swap blue and green.
    components_.showSolution(parts, {{b_.shaft().p1(), parts.vectors[0], colours::blue},
                                     {a_.shaft().p1(), parts.vectors[1], colours::lightGreen},
                                     {c_.shaft().p1(), parts.vectors[2], colours::yellow},
                                     {origin, parts.resultant, colours::red}});
}

// Copies the solved problem twice: as text into the numbered boxes and as numbers into kept_, the
// copy that recordProblem writes out.
void MultipleVectorsScene::keepForRecord(double shownAngle)
{
    const LessonState &state = window_.state();
    // Box 6 and kept_.setAngleA are not touched and keep the figure from the layout.
    const std::array<std::pair<int, double>, 7> kept{{{1, state.magA},
                                                      {2, state.magB},
                                                      {3, state.magC},
                                                      {4, state.answerMag},
                                                      {5, state.setAngleB},
                                                      {7, state.setTurnC},
                                                      {8, shownAngle}}};
    for (const auto &[number, value] : kept)
        recordBox(number)->setText(NumberText(value));
    kept_.setMagA = state.magA;
    kept_.setMagB = state.magB;
    kept_.setMagC = state.magC;
    kept_.setAngleB = state.setAngleB;
    kept_.setTurnC = state.setTurnC;
}

void MultipleVectorsScene::recordProblem()
{
    try {
        // Appends kept_ and not the window's state: if a new problem has been set up since the
        // last solve, the solved one is still what gets written.
        AppendProblemSet(RecordedProblemsPath(services_), kept_);
    } catch (const DataFileError &error) {
        showMessage(&window_, error.message());
    }
}

} // namespace quorvane

/*
 * Runs a self test on the sum of three vectors, with problems taken from a file of records. New
 * reads the file into sets_, setUpProblem has the scene choose from it, and showSolution plays the
 * slides, grades the answer, draws the graded resultant and keeps the run for Record. Four buttons
 * out of sight start other runs through the same scene: Start uses a record, Working a random
 * problem, and Trial random magnitudes with typed angles. State passes between the steps through
 * state_, so the fields must be set before the scene draws from them.
 */
#include "selftests/MultipleVectorsTest.h"

#include "runtime/core/NumberRules.h"
#include "runtime/core/Picks.h"

#include <QLineEdit>
#include <QPushButton>

namespace quorvane {

namespace {

// The magnitude and direction columns reach to the next rule, as in the lesson: at 735 wide the
// installed faces would shrink them, and their rows with them, off the rules.
const VectorTableLayout tableLayout{{QStringLiteral("Label5"), {120, 720, 3615, 2535}},
                                    colours::lightCyan,
                                    {QStringLiteral("Shape1"), {360, 960, 3135, 2175}},
                                    {QStringLiteral("Label2"), {480, 1080, 855, 2055}},
                                    {QStringLiteral("Label3"), {1680, 1080, 840, 2055}},
                                    {QStringLiteral("Label4"), {2640, 1080, 840, 2055}},
                                    colours::lightCyan,
                                    {{QStringLiteral("Line4"), -1, {360, 1560}, {3480, 1560}},
                                     {QStringLiteral("Line5"), -1, {360, 1920}, {3480, 1920}},
                                     {QStringLiteral("Line6"), -1, {360, 2400}, {3480, 2400}},
                                     {QStringLiteral("Line7"), -1, {360, 2760}, {3480, 2760}},
                                     {QStringLiteral("Line8"), -1, {1560, 960}, {1560, 3120}},
                                     {QStringLiteral("Line9"), -1, {2520, 960}, {2520, 3120}}}};

// Places only: the constructor adds the heading and the message for missing answers. The boxes
// stand in two rows, at y 4200 and 4800, beside their row labels.
const SelfTestLayout selfTestLayout{{QStringLiteral("Label6"), {3840, 120, 5175, 375}},
                                    {},
                                    {QStringLiteral("cmdNew"), {360, 120, 1335, 495}},
                                    {QStringLiteral("cmdCheck"), {2040, 120, 1335, 495}},
                                    {{QStringLiteral("Label14"), {120, 3480, 3735, 2415}},
                                     {QStringLiteral("Shape4"), {240, 3600, 3495, 2175}},
                                     {QStringLiteral("Label13"), {1200, 3720, 735, 375}},
                                     {QStringLiteral("Label12"), {2040, 3720, 735, 375}},
                                     {QStringLiteral("Label11"), {2880, 3720, 735, 375}},
                                     {QStringLiteral("Label9"), {360, 4200, 855, 375}},
                                     {QStringLiteral("Label10"), {360, 4800, 855, 375}},
                                     {1200, 4200, 735, 375},
                                     {1200, 4800, 735, 375},
                                     {2040, 4200, 735, 375},
                                     {2040, 4800, 735, 375},
                                     {2880, 4200, 735, 375},
                                     {2880, 4800, 735, 405},
                                     9},
                                    {}};

// The first two texts are also the starting input of trial(): 90 is C's turn and -90 is B's
// direction. Keeping a run for Record writes its figures into these boxes, so a later trial starts
// from those unless they are typed over.
const RecordBoxesLayout recordBoxes{{{{5520, 4320, 1215, 375},
                                      {5520, 5040, 1215, 375},
                                      {5520, 5640, 1215, 375},
                                      {5640, 6000, 1215, 375},
                                      {6960, 4320, 1215, 375},
                                      {6960, 4800, 1215, 375},
                                      {6960, 5280, 1215, 375},
                                      {6960, 5760, 1215, 375}}},
                                    {"90", "-90", "2", "1", "5", "0", "7", "8"}};

// Top right, beside the heading: above every construction of the prepared problems, and far
// from the answer table and its feedback line.
const ComponentsLayout componentsPlace{{9120, 600, 2640, 330}, {9120, 960, 2640, 1140}};

} // namespace

MultipleVectorsTest::MultipleVectorsTest(Services &services, QWidget *parent)
    : SelfTestWindow(services, QStringLiteral("frmVector2BT"), tr("Multiple Vectors At An Angle"),
                     parent),
      scene_(*this, services, tableLayout, recordBoxes, componentsPlace)
{
    // A test that could never give a problem does not open: throws DataFileError.
    state_.setCount = scene_.countProblemSets();
    // Filled in on a copy, so that the words are looked up in the language in force when the
    // window opens.
    SelfTestLayout layout = selfTestLayout;
    layout.headingText = tr("Multiple Vector - Self Test");
    layout.missing = tr("You must first input your answer.");
    addSelfTest(layout);

    // Maintenance buttons, kept out of the students' sight.
    auto *startButton =
        stage().addButton(QStringLiteral("Command4"), {3600, 1440, 1095, 495}, tr("Start"));
    auto *trialButton =
        stage().addButton(QStringLiteral("cmdTrial"), {3600, 2040, 1335, 495}, tr("Trial"));
    auto *workingButton =
        stage().addButton(QStringLiteral("cmdWorking"), {9360, 120, 855, 615}, tr("Working"));
    auto *recordButton =
        stage().addButton(QStringLiteral("Command2"), {9360, 1080, 1335, 735}, tr("Record"));
    for (QPushButton *hidden : {startButton, trialButton, workingButton, recordButton})
        stage().keepOutOfSight(hidden);
    connect(startButton, &QPushButton::clicked, this, &MultipleVectorsTest::pressStart);
    connect(trialButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, trial()); });
    connect(workingButton, &QPushButton::clicked, this, &MultipleVectorsTest::pressWorking);
    // Record is the one button of the four that starts no run; it writes out what the last solved
    // problem left in the scene.
    connect(recordButton, &QPushButton::clicked, this, [this] { scene_.recordProblem(); });

    // No problem has been chosen yet, so the window opens with an empty table and no vectors.
    scene_.showBlankTable();
    scene_.hideAll();
}

void MultipleVectorsTest::pressNewProblem()
{
    // The file goes into a local list first, so a failed read leaves sets_ and the problem on the
    // stage as they were.
    std::vector<ProblemSet> sets;
    if (!scene_.readProblemSets(sets))
        return;
    // Has to come before the base class's step, because setUpProblem chooses from sets_.
    sets_ = std::move(sets);
    SelfTestWindow::pressNewProblem();
}

void MultipleVectorsTest::setUpProblem()
{
    scene_.setUpProblem(sets_);
}

Task MultipleVectorsTest::showSolution(TypedAnswer typed)
{
    // The next problem may be asked for while the solution is still being shown.
    offerNewProblem();
    // The slides make 152 pauses, so at 0.1 s the student waits 15.2 s before the answer is
    // graded.
    co_await scene_.headToTail(0.1);

    // Grades the vectors as the scene holds them, and the resultant below is drawn from the same
    // check.
    const Check check = GradeMultipleVectors(scene_.givens(), typed);
    showFigures(check);
    // Drawn at the direction graded and shown, and kept for Record as shown.
    state_.answerMag = check.shown.magnitude;
    // Only the direction is passed: the length comes from answerMag, which the table's last row
    // shows too, so it must be set before both calls.
    scene_.drawResultant(check.shown.degrees);
    scene_.showAnswerTable(check.shown.degrees);
    scene_.keepForRecord(check.shown.degrees);
    review(check, MultipleVectorsScene::origin);
}

void MultipleVectorsTest::pressStart()
{
    std::vector<ProblemSet> sets;
    // The list is moved into the coroutine's own parameter, so it outlives this handler while the
    // run is waiting. sets_ is left alone, and when the read fails no run begins.
    if (scene_.readProblemSets(sets))
        beginRun(RunSlot::Kind::Lesson, demonstrate(std::move(sets)));
}

Task MultipleVectorsTest::demonstrate(std::vector<ProblemSet> sets)
{
    scene_.setUpProblem(sets);
    // solve works out the resultant itself, as no typed answer is graded here.
    co_await scene_.solve(0.1);
}

void MultipleVectorsTest::pressWorking()
{
    // working() sets its problem up directly and does not go through New, so the answer boxes and
    // both buttons are enabled here before the run begins.
    answers().setInputEnabled(true);
    checkButton()->setEnabled(true);
    newButton()->setEnabled(true);
    beginRun(RunSlot::Kind::Lesson, working());
}

Task MultipleVectorsTest::working()
{
    // Needs no records, so this run works without reading the file.
    scene_.setUpRandomProblem();
    // With a pause of 0 the slides go through the same frames, but without the 0.1 s wait at each.
    co_await scene_.solve(0);
}

Task MultipleVectorsTest::trial()
{
    // An experiment: magnitudes 2 to 4, B's direction and C's turn typed into the hidden boxes.
    state_.randomMax = 3;
    // The limit of 3 has to be set before the picks, which then lie from 1 to 3.
    PickMagnitudes(state_, services_.random, services_.beeper);
    PickMagnitudes(state_, services_.random, services_.beeper);
    // Adding 1 moves the range to 2 to 4: a pick of 1 gives a magnitude of 2, and a pick of 3
    // gives 4.
    state_.setMagA = state_.randA + 1;
    state_.setMagB = state_.randB + 1;
    state_.setMagC = state_.randC + 1;
    // The boxes are numbered from 1 and cross over here: the second holds B's direction, the first
    // C's turn from B.
    state_.setAngleB = TextValue(scene_.recordBox(2)->text());
    state_.setTurnC = TextValue(scene_.recordBox(1)->text());
    // placeConstruction works from the set fields, so all five must be filled before it. The table
    // comes next, and solve last, since it slides the vectors placed here.
    scene_.placeConstruction();
    scene_.showProblemTable();
    co_await scene_.solve(0);
}

} // namespace quorvane

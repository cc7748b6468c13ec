/*
 * Runs a three-vector addition in MultipleVectorsScene, from problem sets read from the data file
 * or from a random problem. Start and Silent go through begin(), which reads the sets and hands
 * them to demonstrate(); the buttons kept out of sight either record a problem or run working().
 * The constructor must count the sets before the window is usable, and it leaves the table blank
 * and the construction hidden.
 */
#include "lessons/MultipleVectorsLesson.h"

#include <QPushButton>

namespace quorvane {

namespace {

// Two columns of four boxes, 480 apart from top to top. The names run 1 to 5, then 0, 7 and 8, so
// a box's place in the list cannot be worked out from its name.
const RecordBoxesLayout recordBoxes{{{{240, 4080, 1215, 375},
                                      {240, 4560, 1215, 375},
                                      {240, 5040, 1215, 375},
                                      {240, 5520, 1215, 375},
                                      {1560, 4080, 1215, 375},
                                      {1560, 4560, 1215, 375},
                                      {1560, 5040, 1215, 375},
                                      {1560, 5520, 1215, 375}}},
                                    {"1", "2", "3", "4", "5", "0", "7", "8"}};

// Clear of the construction and the tables.
const ComponentsLayout componentsPlace{{240, 3600, 2760, 330}, {240, 4020, 2760, 1140}};

} // namespace

MultipleVectorsLesson::MultipleVectorsLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector2B"), tr("Multiple Vectors At An Angle"),
                  {11880, 7785}, parent),
      scene_(*this, services, MultipleVectorsScene::lessonTable(), recordBoxes, componentsPlace)
{
    // Throws DataFileError: a window without usable problems does not open.
    state_.setCount = scene_.countProblemSets();

    stage().addLabel(QStringLiteral("Label6"), {4800, 120, 3255, 375}, tr("Multiple Vectors"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);
    auto *startButton =
        stage().addButton(QStringLiteral("Command4"), {3000, 120, 1095, 495}, tr("Start"));
    auto *silentButton =
        stage().addButton(QStringLiteral("cmdWork2"), {8280, 120, 1095, 495}, tr("Silent"));
    connect(startButton, &QPushButton::clicked, this, [this] { begin(Narration::Spoken); });
    connect(silentButton, &QPushButton::clicked, this, [this] { begin(Narration::Silent); });

    // Maintenance buttons, kept out of the students' sight.
    auto *recordButton =
        stage().addButton(QStringLiteral("cmdRecord"), {1080, 120, 1335, 495}, tr("Record Data"));
    auto *workingButton =
        stage().addButton(QStringLiteral("cmdWorking"), {120, 240, 855, 615}, tr("Working"));
    auto *trialButton =
        stage().addButton(QStringLiteral("cmdTrial2"), {3360, 4200, 975, 495}, tr("Final Trial 2"));
    for (QPushButton *hidden : {recordButton, workingButton, trialButton})
        stage().keepOutOfSight(hidden);
    // Recording is a plain call made at once, not a run handed to beginRun like the other buttons'
    // work.
    connect(recordButton, &QPushButton::clicked, this, [this] { scene_.recordProblem(); });
    for (QPushButton *random : {workingButton, trialButton})
        connect(random, &QPushButton::clicked, this,
                [this] { beginRun(RunSlot::Kind::Lesson, working()); });
    addExitMenu();

    scene_.showBlankTable();
    scene_.hideAll();
}

// Reads the sets anew on each press. If reading fails, beginRun is not called and no demonstration
// starts.
void MultipleVectorsLesson::begin(Narration narration)
{
    std::vector<ProblemSet> sets;
    if (scene_.readProblemSets(sets))
        beginRun(RunSlot::Kind::Lesson, demonstrate(std::move(sets), narration));
}

// The sets are taken by value because a coroutine keeps its own parameters while it is suspended.
// A reference to begin()'s local list would dangle, since begin() returns while the run is still
// waiting.
Task MultipleVectorsLesson::demonstrate(std::vector<ProblemSet> sets, Narration narration)
{
    const bool spoken = narration == Narration::Spoken;
    if (spoken)
        co_await PlayClip(QStringLiteral("v14.wav"), 12);
    // Set up after the first clip, so an earlier picture stays on view during the introduction.
    // The second clip, or the pause of 2 in a silent run, then leaves the new problem standing
    // before it is solved.
    scene_.setUpProblem(sets);
    if (spoken)
        co_await PlayClip(QStringLiteral("v15.wav"), 45);
    else
        co_await pause(2);
    co_await scene_.solve(0.1);
    if (spoken)
        co_await PlayClip(QStringLiteral("v10.wav"), 7);
}

// Needs no problem sets and has no clips or pauses of its own; it passes 0 to solve() where the
// demonstration passes 0.1.
Task MultipleVectorsLesson::working()
{
    scene_.setUpRandomProblem();
    co_await scene_.solve(0);
}

} // namespace quorvane

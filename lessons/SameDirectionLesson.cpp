/*
 * Runs the lesson that adds two vectors pointing the same way, where the magnitudes simply add.
 * Each run clears the scene, draws a problem into state_ and sum_, places the two arrows, writes
 * the table, then moves the arrows head to tail before showing the resultant. The scene holds the
 * arrows, while this class fills the table itself. Captions use the words and number style kept
 * when the window opened, so they stay alike from run to run.
 */
#include "lessons/SameDirectionLesson.h"

#include "runtime/core/Picks.h"
#include "scenes/StageWords.h"

#include <QPushButton>

namespace quorvane {

namespace {

const VectorTableLayout tableLayout{{QStringLiteral("Label9"), {3960, 720, 4575, 2175}},
                                    colours::paleCyan,
                                    {QStringLiteral("Shape1"), {4080, 960, 4335, 1695}},
                                    {QStringLiteral("Label5"), {4080, 960, 855, 1695}},
                                    {QStringLiteral("Label4"), {5640, 960, 1335, 1695}},
                                    {QStringLiteral("Label8"), {7200, 960, 1095, 1695}},
                                    colours::cyan,
                                    {{QStringLiteral("Line4"), -1, {4080, 1440}, {8400, 1440}},
                                     {QStringLiteral("Line5"), -1, {4080, 1800}, {8400, 1800}},
                                     {QStringLiteral("Line6"), -1, {4080, 2160}, {8400, 2160}},
                                     {QStringLiteral("Line7"), -1, {5280, 960}, {5280, 2640}},
                                     {QStringLiteral("Line8"), -1, {7080, 960}, {7080, 2640}}}};

} // namespace

SameDirectionLesson::SameDirectionLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector3A"), tr("Vectors In The Same Direction"),
                  {11880, 7785}, parent),
      scene_(*this), table_(stage(), tableLayout), words_(StageWords::inForce()),
      convention_(StudentNumbers(services))
{
    stage().addLabel(QStringLiteral("Label6"), {3600, 120, 5295, 615},
                     tr("Vectors In The Same Direction"), headingFont(), QColor(),
                     Qt::AlignHCenter | Qt::AlignTop);
    auto *startButton =
        stage().addButton(QStringLiteral("Command6"), {1920, 1560, 1695, 615}, tr("Start"));
    auto *silentButton =
        stage().addButton(QStringLiteral("cndNoSound"), {8880, 1680, 1695, 615}, tr("Silent"));
    connect(startButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, start()); });
    connect(silentButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, silent()); });
    addExitMenu();

    // Blank cells stand in for the figures, so the columns already have their headings and rows
    // before the first run.
    table_.directions()->setCaption(sameDirectionColumn(words_, QStringLiteral(" ")));
    table_.vectors()->setCaption(twoVectorColumn());
    table_.magnitudes()->setCaption(
        words_.magnitudeColumn({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    scene_.hideAll();
}

// Rewrites the whole magnitude column from state_, so pickProblem must have run first. `last` is
// the resultant's cell: a blank while the answer is held back, the sum once it may be seen.
void SameDirectionLesson::showMagnitudes(const QString &last)
{
    table_.magnitudes()->setCaption(words_.magnitudeColumn(
        {StageNumber(state_.magA, convention_), StageNumber(state_.magB, convention_), last}));
}

void SameDirectionLesson::pickProblem()
{
    state_.randomMax = 10;
    PickMagnitudes(state_, services_.random, services_.beeper);
    // The draw arrives in randA and randB; the arrows and the table read magA and magB. The sum is
    // fixed at the same moment so that all three rows belong to one problem: 3 and 4 give 7.
    state_.magA = state_.randA;
    state_.magB = state_.randB;
    sum_ = state_.magA + state_.magB;
}

Task SameDirectionLesson::start()
{
    // Removes the arrows of an earlier run, resultant included, before new ones are placed.
    scene_.hideAll();
    pickProblem();
    scene_.placeVectors(state_.magA, state_.magB);
    scene_.a().show();
    scene_.b().show();
    // Both resultant cells go blank here, which also wipes the answer left by an earlier run.
    showMagnitudes(QStringLiteral(" "));
    table_.directions()->setCaption(sameDirectionColumn(words_, QStringLiteral(" ")));

    co_await pause(0.1);
    co_await PlayClip(QStringLiteral("v12.wav"), 45);
    co_await pause(0.1);
    co_await scene_.headToTail();

    // Arrow, sum and direction are revealed together once the arrows have met. The direction is 0
    // whatever was drawn, so it is written as fixed text.
    scene_.resultant().show();
    showMagnitudes(StageNumber(sum_, convention_));
    table_.directions()->setCaption(sameDirectionColumn(words_, QStringLiteral("0")));
    co_await PlayClip(QStringLiteral("v10.wav"), 7);
}

Task SameDirectionLesson::silent()
{
    state_.waitSeconds = 3;
    state_.randomMax = 5;
    scene_.hideAll();
    pickProblem();
    scene_.placeVectors(state_.magA, state_.magB);
    scene_.a().show();
    scene_.b().show();
    // The silent run shows the sum at once and leaves the direction column as it was.
    showMagnitudes(StageNumber(sum_, convention_));

    co_await pause(3);
    co_await pause(0.1);
    co_await scene_.headToTail();
    // Only the resultant arrow is left to show, as its magnitude is in the table already.
    scene_.resultant().show();
}

} // namespace quorvane

/*
 * Sets up the parallelogram window and its three runs, which share one scene_ and one order: set
 * up the problem, draw the completing lines, show the resultant with its solution. The runs differ
 * in what separates those steps: a pause and clips, pauses alone, or nothing at all. The
 * constructor also prepares the angle table and the state that the runs start from.
 */
#include "lessons/ParallelogramLesson.h"

#include "scenes/StageWords.h"

#include <QPushButton>

namespace quorvane {

ParallelogramLesson::ParallelogramLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector1"), tr("Vectors at An Angle"), {11880, 7785},
                  parent),
      scene_(*this, services, parallelogramTable, AngleScene::Method::Parallelogram)
{
    // Must come before services.angles(1) is read below. A DataFileError thrown here leaves the
    // constructor, so no half-built window remains.
    ReloadAngleTable(services);
    stage().addLabel(QStringLiteral("Label6"), {4920, 120, 3255, 375}, tr("Parallelogram Method"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);
    // Made first, so Tab and the opening focus reach Start, what a student comes for, before
    // Silent.
    auto *startButton =
        stage().addButton(QStringLiteral("cmdPlot"), {240, 2400, 1455, 615}, tr("Start"));
    auto *silentButton =
        stage().addButton(QStringLiteral("Command5"), {240, 1320, 1335, 615}, tr("Silent"));
    // A quick run for whoever keeps the lesson; nothing in the window shows the button.
    auto *workingButton =
        stage().addButton(QStringLiteral("Command2"), {3120, 120, 1095, 735}, tr("Working"));
    stage().keepOutOfSight(workingButton);
    connect(startButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, start()); });
    connect(silentButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, silent()); });
    connect(workingButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, working()); });
    addExitMenu();

    scene_.showSketch();
    scene_.writeTableAtLoad(StageNumber(services.angles(1), StudentNumbers(services)));
    state_.randomMax = 5;
}

// Arrow and written solution appear together, so no run can give away one before the other.
void ParallelogramLesson::showResultant()
{
    scene_.resultant().show();
    scene_.showSolution();
}

Task ParallelogramLesson::start()
{
    scene_.setUpParallelogram();
    co_await pause(4);
    scene_.showCompletionLines();
    co_await PlayClip(QStringLiteral("v9.wav"), 55);
    showResultant();
    co_await PlayClip(QStringLiteral("v10.wav"), 18);
}

Task ParallelogramLesson::silent()
{
    scene_.setUpParallelogram();
    co_await pause(4);
    scene_.showCompletionLines();
    co_await pause(4);
    showResultant();
}

Task ParallelogramLesson::working()
{
    scene_.setUpParallelogram();
    scene_.showCompletionLines();
    showResultant();
    // Nothing here is awaited, so this co_return is what makes the function a coroutine that
    // yields a Task like the other two.
    co_return;
}

} // namespace quorvane

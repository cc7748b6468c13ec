/*
 * Builds the window that adds two opposed vectors and plays the addition as a coroutine, either
 * narrated or silent. The constructor lays out the heading, the buttons and an empty table, and
 * each button's click passes a new Task to beginRun. Both runs drive the one scene_ in the same
 * order: set up a problem, slide left, slide down, show the resultant.
 */
#include "lessons/OppositeDirectionLesson.h"

#include <QPushButton>

namespace quorvane {

namespace {

// Two of the dividing lines share the name Line3 and are told apart by the numbers 3 and 7; the
// others carry -1.
const VectorTableLayout tableLayout{
    {QStringLiteral("Label2"), {3240, 1200, 5415, 2175}},
    colours::cyan,
    {QStringLiteral("Shape1"), {3480, 1320, 4935, 1935}},
    {QStringLiteral("Label10"), {3720, 1440, 1215, 1695}},
    {QStringLiteral("Label11"), {5400, 1440, 1215, 1695}},
    {QStringLiteral("Label9"), {6840, 1440, 1455, 1695}},
    colours::cyan,
    {{QStringLiteral("Line4"), -1, {3480, 1920}, {8400, 1920}},
     {QStringLiteral("Line5"), -1, {3480, 2280}, {8400, 2280}},
     {QStringLiteral("Line6"), -1, {3480, 2760}, {8400, 2760}},
     {QStringLiteral("Line3"), 3, {4920, 3240}, {4920, 1320}, colours::darkGrey},
     {QStringLiteral("Line3"), 7, {6600, 3240}, {6600, 1320}, colours::black}}};

} // namespace

OppositeDirectionLesson::OppositeDirectionLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector5A"), tr("Vectors in Opposite Direction"),
                  {11880, 7785}, parent),
      scene_(*this, services, tableLayout)
{
    stage().addLabel(QStringLiteral("Label6"), {3240, 0, 6375, 375},
                     tr("Vectors In The Opposite Directions "), headingFont(), QColor(),
                     Qt::AlignHCenter | Qt::AlignTop);
    auto *startButton =
        stage().addButton(QStringLiteral("Command6"), {3480, 480, 1335, 615}, tr("Start"));
    auto *silentButton =
        stage().addButton(QStringLiteral("cndNoSound"), {6840, 480, 1335, 615}, tr("Silent"));
    connect(startButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, start()); });
    connect(silentButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, silent()); });
    addExitMenu();

    // No problem exists until a button is pressed, so the window opens with a blank table and no
    // arrows.
    scene_.showEmptyTable();
    scene_.hideArrows();
}

Task OppositeDirectionLesson::start()
{
    scene_.setUpProblem();
    co_await pause(0.1);
    co_await scene_.slideLeft();
    co_await pause(0.1);
    co_await PlayClip(QStringLiteral("v12.wav"), 45);
    co_await scene_.slideDown();
    // The resultant waits for both slides, since it belongs to the finished head to tail figure.
    scene_.showResultant();
    co_await PlayClip(QStringLiteral("v10.wav"), 7);
}

Task OppositeDirectionLesson::silent()
{
    scene_.setUpProblem();
    co_await scene_.slideLeft();
    co_await scene_.slideDown();
    scene_.showResultant();
}

} // namespace quorvane

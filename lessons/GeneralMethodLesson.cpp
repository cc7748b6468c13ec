/*
 * Wires three buttons to one construction, which AngleScene carries out on this window's stage.
 * Start wraps the scene's headToTail between spoken clips, while Silent and Working run it alone.
 * The constructor loads the angle table before it adds the controls, then writes the opening table
 * and hides the construction, so a picture first appears when a run draws it.
 */
#include "lessons/GeneralMethodLesson.h"

#include <QPushButton>

namespace quorvane {

namespace {

// The three text columns share the top 3600 and the height 1695, so their rows line up, and they
// lie inside the Shape1 rectangle, which lies inside the Label5 one. Moving the table means
// shifting all of these and the five lines by the same amount.
const VectorTableLayout tableLayout{
    {QStringLiteral("Label5"), {120, 3240, 3735, 2415}},
    colours::lightCyan,
    {QStringLiteral("Shape1"), {360, 3360, 3255, 2055}},
    {QStringLiteral("Label2"), {480, 3600, 855, 1695}},
    {QStringLiteral("Label3"), {1440, 3600, 855, 1695}},
    {QStringLiteral("Label4"), {2520, 3600, 855, 1695}},
    colours::lightCyan,
    {{QStringLiteral("Line3"), 13, {360, 4080}, {3600, 4080}, colours::darkGrey},
     {QStringLiteral("Line3"), 12, {360, 4440}, {3600, 4440}, colours::darkGrey},
     {QStringLiteral("Line3"), 11, {360, 4920}, {3600, 4920}, colours::darkGrey},
     {QStringLiteral("Line3"), 10, {1320, 5400}, {1320, 3360}, colours::black},
     {QStringLiteral("Line3"), 9, {2280, 5400}, {2280, 3360}, colours::darkGrey}}};

} // namespace

GeneralMethodLesson::GeneralMethodLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector2A"), tr("Vectors at An Angle"), {11880, 7785},
                  parent),
      scene_(*this, services, tableLayout, AngleScene::Method::General)
{
    // An exception here leaves the constructor, so the caller gets no window; the base class and
    // scene_ are already built and are destroyed on the way out.
    ReloadAngleTable(services);
    stage().addLabel(QStringLiteral("Label6"), {4920, 120, 3615, 375}, tr("General Vector Method"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);
    // Made first, so Tab and the opening focus reach Start, what a student comes for, before
    // Silent.
    auto *startButton =
        stage().addButton(QStringLiteral("Command2"), {360, 2280, 1335, 615}, tr("Start"));
    auto *silentButton =
        stage().addButton(QStringLiteral("cmdWorik3"), {360, 1320, 1335, 615}, tr("Silent"));
    // A quick run for whoever keeps the lesson; nothing in the window shows the button.
    auto *workingButton =
        stage().addButton(QStringLiteral("Command1"), {2040, 1320, 1335, 615}, tr("Working"));
    stage().keepOutOfSight(workingButton);
    connect(startButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, start()); });
    // Passes the same 0.1 as start(), so the silent and the narrated construction run alike;
    // Working passes 0.
    connect(silentButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, scene_.headToTail(0.1)); });
    connect(workingButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, scene_.headToTail(0)); });
    addExitMenu();

    scene_.writeTableAtLoad(QStringLiteral("0"));
    scene_.hideConstruction();
}

Task GeneralMethodLesson::start()
{
    // The introduction plays over whatever the stage shows: empty, or the last run's picture.
    co_await PlayClip(QStringLiteral("v11.wav"), 35);
    co_await scene_.headToTail(0.1);
    co_await PlayClip(QStringLiteral("v12.wav"), 45);
    co_await PlayClip(QStringLiteral("v10.wav"), 7);
}

} // namespace quorvane

/*
 * Runs a self test on two vectors at an angle, with the drawing left to an AngleScene and the
 * buttons and answer boxes to SelfTestWindow. setUpProblem gives the scene a new pair;
 * showSolution then slides A, draws the resultant, grades the typed answer and shows the figures.
 * Grading uses the angle table that the constructor reads again, so the table has to load before
 * the test can be used.
 */
#include "selftests/GeneralMethodTest.h"

#include <QPushButton>
#include <tuple>

namespace quorvane {

namespace {

// The rules are Line3(9) to Line3(13): three across at y 1680, 2040 and 2520, and two down at x
// 1320 and 2280, between the columns that start at 480, 1440 and 2520.
const VectorTableLayout tableLayout{
    {QStringLiteral("Label5"), {120, 840, 3735, 2415}},
    colours::lightCyan,
    {QStringLiteral("Shape1"), {360, 960, 3255, 2055}},
    {QStringLiteral("Label2"), {480, 1200, 855, 1695}},
    {QStringLiteral("Label3"), {1440, 1200, 855, 1695}},
    {QStringLiteral("Label4"), {2520, 1200, 855, 1695}},
    colours::lightCyan,
    {{QStringLiteral("Line3"), 13, {360, 1680}, {3600, 1680}, colours::darkGrey},
     {QStringLiteral("Line3"), 12, {360, 2040}, {3600, 2040}, colours::darkGrey},
     {QStringLiteral("Line3"), 11, {360, 2520}, {3600, 2520}, colours::darkGrey},
     {QStringLiteral("Line3"), 10, {1320, 3000}, {1320, 960}, colours::black},
     {QStringLiteral("Line3"), 9, {2280, 3000}, {2280, 960}, colours::darkGrey}}};

// Places only: the heading and the message for missing answers are filled in by the constructor.
// The answer boxes stand under their heads at x 1200, 2040 and 2880.
const SelfTestLayout selfTestLayout{{QStringLiteral("Label6"), {3960, 120, 4695, 375}},
                                    {},
                                    {QStringLiteral("cmdNew"), {240, 120, 1335, 615}},
                                    {QStringLiteral("cmdAns"), {2040, 120, 1335, 615}},
                                    {{QStringLiteral("Label11"), {120, 3360, 3735, 2415}},
                                     {QStringLiteral("Shape4"), {240, 3480, 3495, 2175}},
                                     {QStringLiteral("Label13"), {1200, 3600, 735, 375}},
                                     {QStringLiteral("Label12"), {2040, 3600, 735, 375}},
                                     {QStringLiteral("Label10"), {2880, 3600, 735, 375}},
                                     {QStringLiteral("Label8"), {360, 4080, 855, 375}},
                                     {QStringLiteral("Label9"), {360, 4680, 855, 375}},
                                     {1200, 4080, 735, 375},
                                     {1200, 4680, 735, 375},
                                     {2040, 4080, 735, 375},
                                     {2040, 4680, 735, 375},
                                     {2880, 4080, 735, 375},
                                     {2880, 4800, 735, 405},
                                     1},
                                    {}};

} // namespace

GeneralMethodTest::GeneralMethodTest(Services &services, QWidget *parent)
    : SelfTestWindow(services, QStringLiteral("frmVector2AT"), tr("Testing Vectors at An Angle"),
                     parent),
      scene_(*this, services, tableLayout, AngleScene::Method::General)
{
    // Comes before the answer controls are added, so an unusable table ends the construction here
    // with its exception.
    ReloadAngleTable(services);
    // A copy is filled in because the shared layout is constant, and because tr must run when the
    // window opens to give the words in the language of that moment.
    SelfTestLayout layout = selfTestLayout;
    layout.headingText = tr("General Vector Method Self Test");
    layout.missing = tr("You must first input your answers.");
    addSelfTest(layout);
    // The lesson's demonstration, for whoever keeps the test; nothing in the window shows these
    // buttons, and they leave the answer table and the other buttons alone.
    const std::initializer_list<std::tuple<const char *, TwipRect, const char *, double>> demos{
        {"cmdWorik3", {9480, 120, 1335, 615}, QT_TR_NOOP("Continue"), 0},
        {"Command1", {9480, 960, 1335, 615}, QT_TR_NOOP("Working"), 0},
        {"Command2", {9480, 1680, 1335, 615}, QT_TR_NOOP("Start"), 0.1}};
    // The last item of each entry is the pause per frame: 0.1 s for Start, and 0 for the other
    // two, which run through the slides without waiting.
    for (const auto &[name, place, text, frameSeconds] : demos) {
        QPushButton *demo = stage().addButton(QString::fromLatin1(name), place, tr(text));
        stage().keepOutOfSight(demo);
        // The pause is copied into the handler, since the loop's own variables are gone by the
        // time of a click.
        connect(demo, &QPushButton::clicked, this, [this, seconds = frameSeconds] {
            beginRun(RunSlot::Kind::Lesson, scene_.headToTail(seconds));
        });
    }
    scene_.writeTableAtLoad(QStringLiteral("0"));
    scene_.hideConstruction();
}

void GeneralMethodTest::setUpProblem()
{
    scene_.setUpProblem();
}

Task GeneralMethodTest::showSolution(TypedAnswer typed)
{
    answers().setResultsEnabled(false);
    // The typed answer is a by-value parameter, so the coroutine keeps its own copy across this
    // wait.
    co_await scene_.slideAOntoB(0.1);

    scene_.placeResultant();
    scene_.resultant().show();
    // The scene and the answer boxes both get their figures from this one check, so the drawing
    // and the grading cannot disagree.
    const Check check = GradeGeneralMethod(scene_.givens(), services_.angles, typed);
    scene_.showSolution(check.shown);
    showFigures(check);
    // Comes after the slide, so a new problem is not offered while A is still moving.
    offerNewProblem();
    review(check, AngleScene::origin);
}

} // namespace quorvane

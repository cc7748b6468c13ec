/*
 * Runs a self test on two vectors at an angle, solved with the parallelogram method. The scene
 * sets up the problem and holds its givens; showSolution plays the timed reveal first and grades
 * afterwards. An unseen button runs working(), which shares that reveal but takes no answer and
 * grades nothing.
 */
#include "selftests/ParallelogramTest.h"

#include "runtime/core/NumberRules.h"

#include <QPushButton>

namespace quorvane {

namespace {

const SelfTestLayout selfTestLayout{{QStringLiteral("Label6"), {3960, 120, 5055, 375}},
                                    {},
                                    {QStringLiteral("cmdNew"), {840, 240, 1215, 615}},
                                    {QStringLiteral("cmdCheckAns"), {2400, 240, 1335, 615}},
                                    {{QStringLiteral("Label11"), {120, 1080, 4335, 2415}},
                                     {QStringLiteral("Shape4"), {240, 1200, 4095, 2175}},
                                     {QStringLiteral("Label13"), {1200, 1320, 735, 375}},
                                     {QStringLiteral("Label12"), {2040, 1320, 735, 375}},
                                     {QStringLiteral("Label10"), {2880, 1320, 855, 375}},
                                     {QStringLiteral("Label8"), {240, 1800, 975, 375}},
                                     {QStringLiteral("Label9"), {240, 2400, 975, 375}},
                                     {1200, 1800, 735, 375},
                                     {1200, 2400, 735, 375},
                                     {2040, 1800, 735, 375},
                                     {2040, 2400, 735, 375},
                                     {2880, 1800, 735, 375},
                                     {2880, 2400, 735, 405},
                                     1},
                                    {},
                                    true,
                                    true};

} // namespace

ParallelogramTest::ParallelogramTest(Services &services, QWidget *parent)
    : SelfTestWindow(services, QStringLiteral("frmVector1T"), tr("Testing Vectors at An Angle"),
                     parent),
      scene_(*this, services, parallelogramTable, AngleScene::Method::Parallelogram)
{
    // Must come before writeTableAtLoad below, which is given entry 1 of the angle table. A
    // DataFileError thrown here ends the construction; MainWindow::openChild catches that error
    // and shows its message.
    ReloadAngleTable(services);
    SelfTestLayout layout = selfTestLayout;
    layout.headingText = tr("Parallelogram Method Self Test");
    layout.missing = tr("You must first input your answers");
    addSelfTest(layout);
    // A demonstration for whoever keeps the test; nothing in the window shows the button.
    QPushButton *working =
        stage().addButton(QStringLiteral("cmdWorking"), {9240, 120, 1575, 615}, tr("Working"));
    stage().keepOutOfSight(working);
    // Inside this function the plain name working means the local button pointer, so the lambda
    // has to reach the member function through this->.
    connect(working, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, this->working()); });
    scene_.showSketch();
    scene_.writeTableAtLoad(NumberText(services.angles(1), numbers()));
    // Set once, here; setUpProblem does not repeat it, whereas SameDirectionTest sets its own
    // limit for each problem.
    state_.randomMax = 5;
}

void ParallelogramTest::setUpProblem()
{
    scene_.setUpParallelogram();
}

Task ParallelogramTest::reveal()
{
    co_await pause(1);
    scene_.showCompletionLines();
    co_await pause(1);
    scene_.resultant().show();
    // The last second leaves the finished figure on view before the caller writes the solution.
    co_await pause(1);
}

Task ParallelogramTest::showSolution(TypedAnswer typed)
{
    offerNewProblem();
    co_await reveal();

    // The typed answer is a by-value parameter, so the coroutine keeps its own copy through the
    // three seconds of the reveal and can still grade it here.
    const Check check = GradeParallelogram(scene_.givens(), services_.angles, typed);
    showFigures(check);
    scene_.showSolution(check.shown);
    review(check, AngleScene::origin);
}

Task ParallelogramTest::working()
{
    // Replaces the problem on view with a new one, then ends with the showSolution overload that
    // needs no graded answer.
    scene_.setUpParallelogram();
    co_await reveal();
    scene_.showSolution();
}

} // namespace quorvane

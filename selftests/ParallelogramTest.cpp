#include "selftests/ParallelogramTest.h"

#include "lessons/ParallelogramLesson.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/VectorMath.h"
#include "runtime/stage/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace quorvane {

namespace {

const AnswerTableLayout answerLayout{{QStringLiteral("Label11"), {120, 1080, 4335, 2415}},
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
                                     1};

} // namespace

ParallelogramTest::ParallelogramTest(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector1T"),
                  QStringLiteral("Testing Vectors at An Angle"), {11880, 7785}, parent),
      scene_(*this, services, parallelogramTable, AngleScene::Method::Parallelogram),
      answers_(stage(), answerLayout), review_(stage(), answers_)
{
    ReloadAngleTable(services);
    stage().addLabel(QStringLiteral("Label6"), {3960, 120, 5055, 375},
                     QStringLiteral("Parallelogram Method Self Test"), headingFont(), QColor(),
                     Qt::AlignHCenter | Qt::AlignTop);
    newButton_ = stage().addButton(QStringLiteral("cmdNew"), {840, 240, 1215, 615}, "New Problem");
    checkButton_ =
        stage().addButton(QStringLiteral("cmdCheckAns"), {2400, 240, 1335, 615}, "Check Answer");
    // A demonstration for whoever keeps the test; nothing in the window shows the button.
    workingButton_ =
        stage().addButton(QStringLiteral("cmdWorking"), {9240, 120, 1575, 615}, "Working");
    stage().keepOutOfSight(workingButton_);
    connect(newButton_, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Problem, newProblem()); });
    connect(checkButton_, &QPushButton::clicked, this, &ParallelogramTest::checkAnswer);
    checkOnEnter(checkButton_);
    connect(workingButton_, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, working()); });
    addDirectionsMenu();
    addExitMenu();

    checkButton_->setEnabled(false);
    answers_.clear();
    answers_.setInputEnabled(false);
    answers_.setResultsEnabled(false);
    scene_.showSketch();
    scene_.writeTableAtLoad(NumberText(services.angles(1)));
    state_.randomMax = 5;
}

Task ParallelogramTest::newProblem()
{
    review_.clear();
    co_await PlayClip(QStringLiteral("v16.wav"), 8);
    checkButton_->setEnabled(true);
    answers_.clear();
    answers_.setInputEnabled(true);
    answers_.setResultsEnabled(false);
    answers_.measuredMag()->setFocus();
    scene_.setUpParallelogram();
    newButton_->setEnabled(false);
}

void ParallelogramTest::checkAnswer()
{
    beginCheck(answers_, QStringLiteral("You must first input your answers"),
               [this](const TypedAnswer &typed) { return showSolution(typed); });
}

Task ParallelogramTest::reveal()
{
    co_await pause(1);
    scene_.showCompletionLines();
    co_await pause(1);
    scene_.resultant().show();
    co_await pause(1);
}

Task ParallelogramTest::showSolution(TypedAnswer typed)
{
    newButton_->setEnabled(true);
    checkButton_->setEnabled(false);
    co_await reveal();

    // Graded against the answers cut to tenths.
    const Check check = scene_.grade(typed, 2);
    KeepGraded(check, state_);
    answers_.magError()->setText(NumberText(state_.magError));
    answers_.angleError()->setText(NumberText(state_.angleError));
    scene_.showSolution();
    answers_.answerMag()->setText(NumberText(state_.answerMag));
    answers_.answerAngle()->setText(NumberText(state_.answerAngle).trimmed());
    review_.show(check, AngleScene::origin);
}

Task ParallelogramTest::working()
{
    scene_.setUpParallelogram();
    co_await reveal();
    scene_.showSolution();
}

} // namespace quorvane

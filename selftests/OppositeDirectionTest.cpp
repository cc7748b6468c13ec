#include "selftests/OppositeDirectionTest.h"

#include "runtime/core/NumberRules.h"
#include "runtime/core/VectorMath.h"
#include "runtime/stage/Messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace quorvane {

namespace {

const VectorTableLayout tableLayout{
    {QStringLiteral("Label2"), {120, 480, 5415, 2175}},
    colours::cyan,
    {QStringLiteral("Shape1"), {360, 600, 4935, 1935}},
    {QStringLiteral("Label10"), {600, 720, 1215, 1695}},
    {QStringLiteral("Label11"), {2280, 720, 1215, 1695}},
    {QStringLiteral("Label9"), {3720, 720, 1455, 1695}},
    colours::cyan,
    {{QStringLiteral("Line4"), -1, {360, 1200}, {5280, 1200}},
     {QStringLiteral("Line5"), -1, {360, 1560}, {5280, 1560}},
     {QStringLiteral("Line6"), -1, {360, 2040}, {5280, 2040}},
     {QStringLiteral("Line3"), 3, {1800, 2520}, {1800, 600}, colours::darkGrey},
     {QStringLiteral("Line3"), 7, {3480, 2520}, {3480, 600}, colours::black}}};

const AnswerTableLayout answerLayout{{QStringLiteral("Label14"), {7680, 480, 3735, 2175}},
                                     {QStringLiteral("Shape4"), {7800, 600, 3495, 1935}},
                                     {QStringLiteral("Label13"), {8760, 720, 735, 375}},
                                     {QStringLiteral("Label12"), {9600, 720, 735, 375}},
                                     {QStringLiteral("Label5"), {10440, 720, 735, 375}},
                                     {QStringLiteral("Label8"), {7920, 1200, 855, 375}},
                                     {QStringLiteral("Label4"), {7920, 1800, 855, 375}},
                                     {8760, 1200, 735, 375},
                                     {8760, 1800, 735, 375},
                                     {9600, 1200, 735, 375},
                                     {9600, 1800, 735, 375},
                                     {10440, 1200, 735, 375},
                                     {10440, 1800, 735, 405}};

} // namespace

OppositeDirectionTest::OppositeDirectionTest(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVector5AT"),
                  QStringLiteral("Testing Vectors In Opposite Directions"), {11880, 7785}, parent),
      scene_(*this, services, tableLayout), answers_(stage(), answerLayout),
      review_(stage(), answers_)
{
    stage().addLabel(QStringLiteral("Label6"), {3240, 0, 6375, 375},
                     QStringLiteral("Vectors In The Opposite Directions Self Test"), headingFont(),
                     QColor(), Qt::AlignHCenter | Qt::AlignTop);
    newButton_ =
        stage().addButton(QStringLiteral("Command6"), {5880, 600, 1335, 615}, "New Problem");
    checkButton_ =
        stage().addButton(QStringLiteral("cmdCheckAns"), {5880, 1680, 1335, 615}, "Check Answer");
    // The layout keeps a "Continue" button that this test never offers.
    stage().addButton(QStringLiteral("cndNoSound"), {120, 2880, 1335, 615}, "Continue")->hide();
    connect(newButton_, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Problem, newProblem()); });
    connect(checkButton_, &QPushButton::clicked, this, &OppositeDirectionTest::checkAnswer);
    checkOnEnter(checkButton_);
    addDirectionsMenu();
    addExitMenu();

    checkButton_->setEnabled(false);
    scene_.showEmptyTable();
    answers_.clear();
    answers_.setInputEnabled(false);
    answers_.setResultsEnabled(false);
    scene_.hideArrows();
}

Task OppositeDirectionTest::newProblem()
{
    review_.clear();
    co_await PlayClip(QStringLiteral("v16.wav"), 8);
    checkButton_->setEnabled(true);
    answers_.clear();
    answers_.setInputEnabled(true);
    answers_.measuredMag()->setFocus();
    answers_.setResultsEnabled(false);
    scene_.setUpProblem();
    newButton_->setEnabled(false);
}

void OppositeDirectionTest::checkAnswer()
{
    beginCheck(
        answers_, QStringLiteral("You must input your answer first."),
        [this](const TypedAnswer &typed) { return showSolution(typed); }, false);
}

Task OppositeDirectionTest::showSolution(TypedAnswer typed)
{
    newButton_->setEnabled(true);
    checkButton_->setEnabled(false);
    answers_.setResultsEnabled(false);
    const Check check = GradeOppositeDirection(state_.magA, state_.magB, typed);
    showFigures(check);

    co_await scene_.slideLeft();
    co_await pause(0.1);
    co_await scene_.slideDown();
    scene_.showResultant();
    review_.show(check, OppositeDirectionScene::studentArrowTail());
}

void OppositeDirectionTest::showFigures(const Check &check)
{
    // The scene draws the signed difference: B's direction when B is the longer.
    state_.answerMag = state_.magA - state_.magB;
    state_.answerAngle = check.shown.degrees;
    KeepGraded(check, state_);
    answers_.answerMag()->setText(NumberText(check.shown.magnitude));
    answers_.answerAngle()->setText(NumberText(check.shown.degrees));
    answers_.magError()->setText(NumberText(state_.magError));
    answers_.angleError()->setText(NumberText(state_.angleError));
}

} // namespace quorvane

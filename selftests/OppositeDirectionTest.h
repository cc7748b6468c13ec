#pragma once

#include "lessons/OppositeDirectionScene.h"
#include "runtime/stage/AnswerReview.h"
#include "runtime/stage/StageWindow.h"
#include "runtime/stage/Tables.h"

class QPushButton;

namespace quorvane {

// "Testing Vectors In Opposite Directions": a random pair of opposite vectors; the student
// types the resultant, and "Check Answer" grades it and animates the lesson's solution.
class OppositeDirectionTest final : public StageWindow
{
    Q_OBJECT
public:
    explicit OppositeDirectionTest(Services &services, QWidget *parent = nullptr);

private:
    Task newProblem();
    void checkAnswer();
    Task showSolution(TypedAnswer typed);
    // The check's figures in the answer table and the window's own values.
    void showFigures(const Check &check);

    OppositeDirectionScene scene_;
    AnswerTable answers_;
    AnswerReview review_;
    QPushButton *newButton_ = nullptr;
    QPushButton *checkButton_ = nullptr;
};

} // namespace quorvane

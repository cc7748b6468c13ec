#pragma once

#include "lessons/SameDirectionScene.h"
#include "runtime/stage/AnswerReview.h"
#include "runtime/stage/StageWindow.h"
#include "runtime/stage/Tables.h"

class QPushButton;

namespace quorvane {

// "Testing Vectors in Same Direction": a random pair of same-direction vectors; the student
// types the resultant, and "Check Answer" grades it and animates the solution.
class SameDirectionTest final : public StageWindow
{
    Q_OBJECT
public:
    explicit SameDirectionTest(Services &services, QWidget *parent = nullptr);

private:
    void checkAnswer();
    Task newProblem();
    Task showSolution(TypedAnswer typed);
    void writeTable(const QString &lastMagnitude, const QString &lastDirection);

    SameDirectionScene scene_;
    VectorTable table_;
    AnswerTable answers_;
    AnswerReview review_;
    QPushButton *newButton_ = nullptr;
    QPushButton *checkButton_ = nullptr;
};

} // namespace quorvane

#pragma once

#include "lessons/AngleScene.h"
#include "runtime/stage/AnswerReview.h"
#include "runtime/stage/StageWindow.h"
#include "runtime/stage/Tables.h"

class QPushButton;

namespace quorvane {

// "General Vector Method Self Test": a random pair of vectors at an angle; the student types
// the resultant, and "Check Answer" slides A onto B's tip, draws the resultant and grades
// against the full answers.
class GeneralMethodTest final : public StageWindow
{
    Q_OBJECT
public:
    // Reads the angle table again; throws DataFileError when it cannot be used.
    explicit GeneralMethodTest(Services &services, QWidget *parent = nullptr);

private:
    Task newProblem();
    void checkAnswer();
    Task showSolution(TypedAnswer typed);

    AngleScene scene_;
    AnswerTable answers_;
    AnswerReview review_;
    QPushButton *newButton_ = nullptr;
    QPushButton *checkButton_ = nullptr;
};

} // namespace quorvane

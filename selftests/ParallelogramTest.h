#pragma once

#include "lessons/AngleScene.h"
#include "runtime/stage/AnswerReview.h"
#include "runtime/stage/StageWindow.h"
#include "runtime/stage/Tables.h"

class QPushButton;

namespace quorvane {

// "Parallelogram Method Self Test": a random pair of vectors at an angle; the student types the
// resultant, and "Check Answer" reveals the parallelogram and grades against the answers cut to
// tenths.
class ParallelogramTest final : public StageWindow
{
    Q_OBJECT
public:
    // Reads the angle table again; throws DataFileError when it cannot be used.
    explicit ParallelogramTest(Services &services, QWidget *parent = nullptr);

private:
    Task newProblem();
    void checkAnswer();
    Task showSolution(TypedAnswer typed);
    Task working();
    // The completion lines, then the resultant, one second apart: 3 s.
    Task reveal();

    AngleScene scene_;
    AnswerTable answers_;
    AnswerReview review_;
    QPushButton *newButton_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    QPushButton *workingButton_ = nullptr;
};

} // namespace quorvane

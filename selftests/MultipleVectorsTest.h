#pragma once

#include "lessons/MultipleVectorsScene.h"
#include "runtime/stage/AnswerReview.h"
#include "runtime/stage/StageWindow.h"
#include "runtime/stage/Tables.h"

#include <vector>

class QPushButton;

namespace quorvane {

// "Multiple Vector - Self Test": a prepared three-vector problem from good.dat; the student
// types the resultant, and "Check Answer" slides the vectors head to tail, draws the resultant
// and grades the answer against it as shown, cut to tenths.
class MultipleVectorsTest final : public StageWindow
{
    Q_OBJECT
public:
    explicit MultipleVectorsTest(Services &services, QWidget *parent = nullptr);

private:
    // good.dat is read when the button is pressed; a file that fails gives its message there.
    void pressNewProblem();
    void pressCheck();
    void pressStart();
    void pressWorking();

    Task newProblem(std::vector<ProblemSet> sets);
    Task showSolution(TypedAnswer typed);
    Task demonstrate(std::vector<ProblemSet> sets);
    Task working();
    Task trial();

    MultipleVectorsScene scene_;
    AnswerTable answers_;
    AnswerReview review_;
    QPushButton *newButton_ = nullptr;
    QPushButton *checkButton_ = nullptr;
};

} // namespace quorvane

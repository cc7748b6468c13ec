#pragma once

#include "runtime/exercise/SelfTestWindow.h"
#include "scenes/MultipleVectorsScene.h"

#include <vector>

namespace quorvane {

// "Multiple Vector - Self Test": a prepared three-vector problem from good.dat; the student
// types the resultant, and "Check Answer" slides the vectors head to tail, draws the resultant
// and grades the answer against it as shown, cut to tenths.
class MultipleVectorsTest final : public SelfTestWindow
{
    Q_OBJECT
public:
    explicit MultipleVectorsTest(Services &services, QWidget *parent = nullptr);

private:
    // good.dat is read when the button is pressed; a file that fails gives its message there.
    void pressNewProblem() override;
    void setUpProblem() override;
    Task showSolution(TypedAnswer typed) override;
    void pressStart();
    void pressWorking();
    Task demonstrate(std::vector<ProblemSet> sets);
    Task working();
    Task trial();

    MultipleVectorsScene scene_;
    std::vector<ProblemSet> sets_; // read at the last press of New Problem
};

} // namespace quorvane

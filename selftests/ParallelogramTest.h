#pragma once

#include "runtime/exercise/SelfTestWindow.h"
#include "scenes/AngleScene.h"

class QPushButton;

namespace quorvane {

// "Parallelogram Method Self Test": a random pair of vectors at an angle; the student types the
// resultant, and "Check Answer" reveals the parallelogram and grades against the answers cut to
// tenths.
class ParallelogramTest final : public SelfTestWindow
{
    Q_OBJECT
public:
    // Reads the angle table again; throws DataFileError when it cannot be used.
    explicit ParallelogramTest(Services &services, QWidget *parent = nullptr);

private:
    void setUpProblem() override;
    Task showSolution(TypedAnswer typed) override;
    Task working();
    // The completion lines, then the resultant, one second apart: 3 s.
    Task reveal();

    AngleScene scene_;
};

} // namespace quorvane

#pragma once

#include "runtime/exercise/SelfTestWindow.h"
#include "scenes/AngleScene.h"

namespace quorvane {

// "General Vector Method Self Test": a random pair of vectors at an angle; the student types
// the resultant, and "Check Answer" slides A onto B's tip, draws the resultant and grades
// against the full answers.
class GeneralMethodTest final : public SelfTestWindow
{
    Q_OBJECT
public:
    // Reads the angle table again; throws DataFileError when it cannot be used.
    explicit GeneralMethodTest(Services &services, QWidget *parent = nullptr);

private:
    void setUpProblem() override;
    Task showSolution(TypedAnswer typed) override;

    AngleScene scene_;
};

} // namespace quorvane

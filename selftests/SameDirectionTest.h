#pragma once

#include "runtime/canvas/Tables.h"
#include "runtime/exercise/SelfTestWindow.h"
#include "scenes/SameDirectionScene.h"

namespace quorvane {

// "Testing Vectors in Same Direction": a random pair of same-direction vectors; the student
// types the resultant, and "Check Answer" grades it and animates the solution.
class SameDirectionTest final : public SelfTestWindow
{
    Q_OBJECT
public:
    explicit SameDirectionTest(Services &services, QWidget *parent = nullptr);

private:
    void setUpProblem() override;
    Task showSolution(TypedAnswer typed) override;
    void writeTable(const QString &lastMagnitude, const QString &lastDirection);
    // A magnitude as the vector table shows it, in the window's convention.
    QString shownFigure(double value) const;

    SameDirectionScene scene_;
    VectorTable table_;
};

} // namespace quorvane

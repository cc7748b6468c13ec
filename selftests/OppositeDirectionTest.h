#pragma once

#include "runtime/exercise/SelfTestWindow.h"
#include "scenes/OppositeDirectionScene.h"

namespace quorvane {

// "Testing Vectors In Opposite Directions": a random pair of opposite vectors; the student
// types the resultant, and "Check Answer" grades it and animates the lesson's solution.
class OppositeDirectionTest final : public SelfTestWindow
{
    Q_OBJECT
public:
    explicit OppositeDirectionTest(Services &services, QWidget *parent = nullptr);

private:
    void setUpProblem() override;
    Task showSolution(TypedAnswer typed) override;

    OppositeDirectionScene scene_;
};

} // namespace quorvane

#pragma once

#include "runtime/canvas/Tables.h"
#include "runtime/core/NumberRules.h"
#include "runtime/exercise/StageWindow.h"
#include "scenes/SameDirectionScene.h"

namespace quorvane {

// "Vectors In The Same Direction": two random vectors pointing the same way are added head to
// tail, narrated ("Start") or silent.
class SameDirectionLesson final : public StageWindow
{
    Q_OBJECT
public:
    explicit SameDirectionLesson(Services &services, QWidget *parent = nullptr);

private:
    Task start();
    Task silent();
    void pickProblem();
    void showMagnitudes(const QString &last);

    SameDirectionScene scene_;
    VectorTable table_;
    // The window's words and how its figures are written, as the student's language was when it
    // opened.
    const StageWords words_;
    const NumberConvention convention_;
    double sum_ = 0;
};

} // namespace quorvane

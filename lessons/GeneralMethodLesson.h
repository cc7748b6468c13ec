#pragma once

#include "runtime/exercise/StageWindow.h"
#include "scenes/AngleScene.h"

namespace quorvane {

// "General Vector Method": two random vectors at an angle from one origin; A slides, without
// turning, until its tail sits on B's tip, and the resultant runs from the origin to A's new
// tip; narrated ("Start") or silent.
class GeneralMethodLesson final : public StageWindow
{
    Q_OBJECT
public:
    // Reads the angle table again; throws DataFileError when it cannot be used.
    explicit GeneralMethodLesson(Services &services, QWidget *parent = nullptr);

private:
    Task start();

    AngleScene scene_;
};

} // namespace quorvane

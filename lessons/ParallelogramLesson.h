#pragma once

#include "runtime/exercise/StageWindow.h"
#include "scenes/AngleScene.h"

namespace quorvane {

// "Parallelogram Method": two random vectors at an angle from one origin, the two dotted sides
// that complete the parallelogram, then the resultant to its far corner; narrated ("Start") or
// silent.
class ParallelogramLesson final : public StageWindow
{
    Q_OBJECT
public:
    // Reads the angle table again; throws DataFileError when it cannot be used.
    explicit ParallelogramLesson(Services &services, QWidget *parent = nullptr);

private:
    Task start();
    Task silent();
    Task working();
    void showResultant();

    AngleScene scene_;
};

} // namespace quorvane

#pragma once

#include "runtime/exercise/StageWindow.h"
#include "scenes/OppositeDirectionScene.h"

namespace quorvane {

// "Vectors in Opposite Direction": two random vectors pointing opposite ways along one line are
// added head to tail, narrated ("Start") or silent.
class OppositeDirectionLesson final : public StageWindow
{
    Q_OBJECT
public:
    explicit OppositeDirectionLesson(Services &services, QWidget *parent = nullptr);

private:
    Task start();
    Task silent();

    OppositeDirectionScene scene_;
};

} // namespace quorvane

#pragma once

#include "runtime/exercise/StageWindow.h"
#include "scenes/MultipleVectorsScene.h"

#include <vector>

namespace quorvane {

// "Multiple Vectors": a prepared problem of three vectors at angles, taken at random from
// good.dat, is added head to tail, narrated ("Start") or silent. Opening the window counts the
// problems, so a good.dat that cannot be used keeps the window closed with a message.
class MultipleVectorsLesson final : public StageWindow
{
    Q_OBJECT
public:
    explicit MultipleVectorsLesson(Services &services, QWidget *parent = nullptr);

private:
    enum class Narration
    {
        Spoken,
        Silent
    };

    // good.dat is read when the button is pressed; a file that fails gives its message there.
    void begin(Narration narration);
    Task demonstrate(std::vector<ProblemSet> sets, Narration narration);
    Task working();

    MultipleVectorsScene scene_;
};

} // namespace quorvane

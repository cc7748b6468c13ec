#pragma once

#include "runtime/canvas/NumberLine.h"
#include "runtime/core/NumberRules.h"
#include "runtime/exercise/StageWindow.h"

#include <array>

namespace quorvane {

// "The Number Line": signed numbers on a number line from -10 to +10. "Start" builds the line
// with narration, then writes ten random signed numbers (magnitudes 1 to 10, once each) and
// circles each on the line in blue; "Continue" clears the circles and does the same in red
// without the introduction.
class NumberLineLesson final : public StageWindow
{
    Q_OBJECT
public:
    explicit NumberLineLesson(Services &services, QWidget *parent = nullptr);

private:
    Task start();
    Task continueWithNewNumbers();
    // The ten magnitudes 1 to 10 in the order they first come up from the generator.
    std::array<int, 10> drawTenMagnitudes();
    // Writes the numbers one by one, 2 s apart, each with a random sign and a circle of its own.
    Task showSignedNumbers(std::array<int, 10> magnitudes, QColor markColour);
    void showWholeLine();

    // How the window's figures are written, as the student's language was when it opened. Taken
    // before the number line, which writes its labels with it.
    NumberConvention convention_;
    NumberLine line_;
    StageLabel *heading_ = nullptr;
    std::array<StageLabel *, 10> numbers_{};
};

} // namespace quorvane

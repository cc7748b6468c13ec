#pragma once

#include "runtime/exercise/StageWindow.h"

namespace quorvane {

// "Vector Positions and Movements": a vector moved without turning keeps its magnitude and
// direction. A blue arrow of random length slides right, down, right and diagonally, with copies
// left at two of its places; then a green arrow at 45 degrees with a dotted level line at its
// tail slides right, down and diagonally, with copies left at its first three places.
class VectorPositionsLesson final : public StageWindow
{
    Q_OBJECT
public:
    explicit VectorPositionsLesson(Services &services, QWidget *parent = nullptr);

private:
    enum class Narration
    {
        Spoken,
        Silent
    };

    Task run(Narration narration);
    Task slideBlueArrow(Narration narration);
    Task slideSlantedArrow();
    // One slide of S with its dotted line: 25 frames of 0.1 s, (dx, dy) twips a frame.
    Task slideS(double dx, double dy);
    // Copy 0, 1 or 2 of S on S's place as it is now.
    void placeCopyOfS(int copy);
    void showCopyOfS(int copy);
    void hideAllLines();
    // A's head: a level segment of `length` from the right end of A's shaft.
    void placeHeadOfA(double length);

    LineRef line3(int index) { return stage().line(QStringLiteral("Line3"), index); }
    LineRef reference_; // Line4, the dotted level line at the tail of the slanted arrow
};

} // namespace quorvane

#pragma once

#include "runtime/canvas/Stage.h"

namespace quorvane {

// A handle on one rectangle or circle of the stage. Like a line, a shape repaints the area it
// covered and covers as soon as it changes.
class ShapeRef
{
public:
    ShapeRef() = default;
    ShapeRef(Stage *stage, int slot) : stage_(stage), slot_(slot) {}

    const StageShape &get() const;
    bool visible() const { return get().visible; }
    TwipRect rect() const { return get().rect; }
    QColor outline() const { return get().outline; }

    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setRect(const TwipRect &rect);
    void setOutline(const QColor &colour);

private:
    template <typename Change> void change(Change &&change);
    Stage *stage_ = nullptr;
    int slot_ = -1;
};

} // namespace quorvane

/*
 * Reads and edits a shape in the stage's own list by slot; each setter hands its edit to one
 * helper that repaints around it.
 */
#include "runtime/canvas/ShapeRef.h"

namespace quorvane {

const StageShape &ShapeRef::get() const
{
    return stage_->shapes_.at(std::size_t(slot_)).second;
}

template <typename Change> void ShapeRef::change(Change &&change)
{
    StageShape &shape = stage_->shapes_.at(std::size_t(slot_)).second;
    // The copy keeps the old area, which the edit may overwrite and which must be repainted too.
    const StageShape before = shape;
    change(shape);
    stage_->repaintShape(before);
    stage_->repaintShape(shape);
}

void ShapeRef::setVisible(bool visible)
{
    change([visible](StageShape &shape) { shape.visible = visible; });
}

void ShapeRef::setRect(const TwipRect &rect)
{
    change([&rect](StageShape &shape) { shape.rect = rect; });
}

void ShapeRef::setOutline(const QColor &colour)
{
    change([&colour](StageShape &shape) { shape.outline = colour; });
}

} // namespace quorvane

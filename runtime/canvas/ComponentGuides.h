#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/core/VectorComponents.h"

#include <vector>

namespace quorvane {

// One vector as the stage draws it: where its tail is (twips), its components and its colour.
struct PlacedVector
{
    QPointF tail;
    Components parts;
    QColor colour;
};

// Each vector's x and y components as thin dashed lines in its colour: across from the tail by
// x, then up or down by y to the tip, so the two parts and the vector make a right triangle.
class ComponentGuides
{
public:
    // Room for `count` vectors; the lines are `name`(0 .. 2 count - 1), hidden.
    ComponentGuides(Stage &stage, const QString &name, int count);

    // Draws the first vectors.size() triangles (at most `count`) and hides the rest.
    void show(const std::vector<PlacedVector> &vectors);
    void hide();

    // The x part of vector `index`, then its y part.
    LineRef xPart(int index) const { return lines_[std::size_t(2 * index)]; }
    LineRef yPart(int index) const { return lines_[std::size_t(2 * index + 1)]; }

private:
    std::vector<LineRef> lines_;
};

} // namespace quorvane

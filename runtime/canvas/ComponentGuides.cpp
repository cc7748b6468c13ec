#include "runtime/canvas/ComponentGuides.h"

#include "runtime/canvas/Arrow.h"

namespace quorvane {

ComponentGuides::ComponentGuides(Stage &stage, const QString &name, int count)
{
    for (int index = 0; index < 2 * count; ++index)
        lines_.push_back(
            stage.addLine(name, index, {{0, 0}, {0, 0}, colours::black, 1, Qt::DashLine, false}));
}

void ComponentGuides::show(const std::vector<PlacedVector> &vectors)
{
    const int count = int(lines_.size()) / 2;
    for (int index = 0; index < count; ++index) {
        // Each part is set to what it shows, not hidden first: a part that stays where it was
        // repaints nothing.
        if (index >= int(vectors.size())) {
            xPart(index).hide();
            yPart(index).hide();
            continue;
        }
        const PlacedVector &vector = vectors[std::size_t(index)];
        // y grows downwards on the stage.
        const QPointF corner = vector.tail + QPointF(twipsPerUnit * vector.parts.x, 0);
        const QPointF tip = corner - QPointF(0, twipsPerUnit * vector.parts.y);
        for (const auto &[line, from, to] : {std::tuple{xPart(index), vector.tail, corner},
                                             std::tuple{yPart(index), corner, tip}}) {
            LineRef part = line;
            part.setColour(vector.colour);
            part.setEnds(from, to);
            // A part of no length is no line at all.
            part.setVisible(from != to);
        }
    }
}

void ComponentGuides::hide()
{
    for (LineRef line : lines_)
        line.hide();
}

} // namespace quorvane

/*
 * Repositions stage lines by writing both ends in one call, so a shifted line keeps its length and
 * slope.
 */
#include "runtime/canvas/LineMoves.h"

namespace quorvane {

void shiftLines(std::initializer_list<LineRef> lines, double dx, double dy)
{
    const QPointF delta(dx, dy);
    for (LineRef line : lines)
        line.setEnds(line.p1() + delta, line.p2() + delta);
}

void copyEnds(LineRef copy, LineRef original)
{
    copy.setEnds(original.p1(), original.p2());
}

} // namespace quorvane

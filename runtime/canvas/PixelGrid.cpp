/*
 * Converts twips to whole screen pixels by scaling, rounding and then adding the integer offset.
 * Widgets are built from rounded edges, lines from their rounded start plus a whole width.
 * Patterns are then measured in those pixels.
 */
#include "runtime/canvas/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

int nearest(double value)
{
    // Halves round upward on both sides of zero, so 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(value + 0.5));
}

constexpr double halfReferencePixel = referenceTwipsPerPixel / 2;

} // namespace

int PixelGrid::edgeX(double twips) const
{
    return offset_.x() + nearest(twips * scale_);
}

int PixelGrid::edgeY(double twips) const
{
    return offset_.y() + nearest(twips * scale_);
}

QRect PixelGrid::widgetRect(const TwipRect &rect) const
{
    const int left = edgeX(rect.left);
    const int top = edgeY(rect.top);
    // The size is taken between two rounded edges, so neighbours sharing a layout edge meet
    // without a gap.
    return {left, top, std::max(1, edgeX(rect.left + rect.width) - left),
            std::max(1, edgeY(rect.top + rect.height) - top)};
}

int PixelGrid::lineWidth(double referencePixels) const
{
    return std::max(1, nearest(referencePixels * zoom()));
}

int PixelGrid::lineStartX(double twips, int width) const
{
    // At 15 twips a pixel, twips 30 and width 3 give 2.5 - 1.5 = 1, so pixels 1 to 3 are covered,
    // before the offset.
    return offset_.x() + nearest((twips + halfReferencePixel) * scale_ - width / 2.0);
}

int PixelGrid::lineStartY(double twips, int width) const
{
    return offset_.y() + nearest((twips + halfReferencePixel) * scale_ - width / 2.0);
}

QPointF PixelGrid::centre(QPointF twips) const
{
    return QPointF(offset_) + (twips + QPointF(halfReferencePixel, halfReferencePixel)) * scale_;
}

QRect PixelGrid::straightLine(QPointF p1, QPointF p2, int width) const
{
    const int x1 = lineStartX(std::min(p1.x(), p2.x()), width);
    const int x2 = lineStartX(std::max(p1.x(), p2.x()), width) + width;
    const int y1 = lineStartY(std::min(p1.y(), p2.y()), width);
    const int y2 = lineStartY(std::max(p1.y(), p2.y()), width) + width;
    // QRect counts its second corner as inside, hence the -1.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

bool isStraight(QPointF p1, QPointF p2)
{
    return p1.x() == p2.x() || p1.y() == p2.y();
}

std::vector<PixelRun> patternRuns(Qt::PenStyle style, int length, int width, double zoom)
{
    if (style == Qt::SolidLine || length <= 0)
        return {{0, std::max(0, length)}};
    const int unit = std::max(1, nearest(zoom));
    int on = width;
    int off = width;
    if (style != Qt::DotLine) {
        on = 4 * unit;
        off = 3 * unit;
    }
    std::vector<PixelRun> runs;
    // The last run is cut at the line's end: dots of width 3 over length 8 give (0, 3) and (6, 2).
    for (int start = 0; start < length; start += on + off)
        runs.push_back({start, std::min(on, length - start)});
    return runs;
}

} // namespace quorvane

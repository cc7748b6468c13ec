#include "runtime/canvas/LineOverlap.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

bool liesAlong(const StageLine &later, const StageLine &earlier)
{
    // Lines overlapping by less than this only meet, as a shaft meets its head.
    constexpr double touch = 2 * referenceTwipsPerPixel;
    const QPointF axis = earlier.p2 - earlier.p1;
    const double length = std::hypot(axis.x(), axis.y());
    if (length <= touch || later.p1 == later.p2)
        return false;
    const QPointF unit = axis / length;
    // Within half the earlier line's width of its middle, at both ends.
    const double tolerance = earlier.width * referenceTwipsPerPixel / 2;
    const auto across = [&](QPointF p) {
        const QPointF from = p - earlier.p1;
        return std::abs(from.x() * unit.y() - from.y() * unit.x());
    };
    if (across(later.p1) > tolerance || across(later.p2) > tolerance)
        return false;
    const auto onAxis = [&](QPointF p) {
        const QPointF from = p - earlier.p1;
        return from.x() * unit.x() + from.y() * unit.y();
    };
    const double a = onAxis(later.p1);
    const double b = onAxis(later.p2);
    const double overlap = std::min(std::max(a, b), length) - std::max(std::min(a, b), 0.0);
    return overlap > touch;
}

namespace {

// Whether the boxes round two lines meet, their widths allowed for: lines whose boxes are apart
// cannot lie along each other, and most of a stage's lines are apart.
bool boxesMeet(const StageLine &later, const StageLine &earlier)
{
    const double reach = std::max(later.width, earlier.width) * referenceTwipsPerPixel;
    const QRectF a = QRectF(later.p1, later.p2).normalized();
    const QRectF b = QRectF(earlier.p1, earlier.p2).normalized();
    return a.left() <= b.right() + reach && b.left() <= a.right() + reach &&
           a.top() <= b.bottom() + reach && b.top() <= a.bottom() + reach;
}

} // namespace

std::optional<double> widthOverEarlier(const std::vector<StageLine> &lines, std::size_t index)
{
    const StageLine &later = lines.at(index);
    const StageLayer layer = paintLayer(later);
    for (std::size_t earlierIndex = 0; earlierIndex < index; ++earlierIndex) {
        const StageLine &earlier = lines[earlierIndex];
        if (!earlier.visible || paintLayer(earlier) != layer || earlier.colour == later.colour)
            continue;
        const double half = earlier.width / 2;
        if (later.width > half && boxesMeet(later, earlier) && liesAlong(later, earlier))
            return std::max(1.0, half);
    }
    return std::nullopt;
}

} // namespace quorvane

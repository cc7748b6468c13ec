#pragma once

#include "runtime/canvas/Twips.h"

#include <QPoint>
#include <QRect>
#include <Qt>
#include <vector>

namespace quorvane {

// Where the stage's twips fall on the screen's pixels. Every line and widget edge is snapped to
// whole pixels through this one object, so the same layout width always gives the same pixel
// width and lines that meet in the layout meet on the screen.
//
// A layout point stands for the reference pixel it lies in (15 twips square); on the screen a
// line of w pixels is centred on that pixel's middle, and a level or upright line covers both of
// its end points' pixels, as a square pen would.
class PixelGrid
{
public:
    PixelGrid() = default;
    PixelGrid(double pixelsPerTwip, QPoint offset) : scale_(pixelsPerTwip), offset_(offset) {}

    double pixelsPerTwip() const { return scale_; }
    QPoint offset() const { return offset_; }
    // Screen pixels per pixel of the reference layout.
    double zoom() const { return scale_ * referenceTwipsPerPixel; }

    // The pixel edge a layout edge falls on (widgets span from one edge to the next).
    int edgeX(double twips) const;
    int edgeY(double twips) const;
    QRect widgetRect(const TwipRect &rect) const;

    // A line width given in reference pixels, in whole screen pixels (at least 1).
    int lineWidth(double referencePixels) const;
    // The first pixel row (or column) of a line of `width` pixels through a layout point.
    int lineStartX(double twips, int width) const;
    int lineStartY(double twips, int width) const;
    // The middle of the reference pixel a layout point stands for, in screen coordinates.
    QPointF centre(QPointF twips) const;

    // The pixels a level or upright line covers, ends included.
    QRect straightLine(QPointF p1, QPointF p2, int width) const;

private:
    double scale_ = 1.0 / referenceTwipsPerPixel;
    QPoint offset_;
};

bool isStraight(QPointF p1, QPointF p2);

// The drawn runs of a patterned line of `length` pixels, as (start, length) pairs from the
// line's first end, in whole pixels so every dot and dash has the same size. Dots are as long
// as the line is wide with gaps of the same size; dashes keep their length whatever the width,
// so a short, thick arrow head still reads as dashed.
struct PixelRun
{
    int start;
    int length;
};
std::vector<PixelRun> patternRuns(Qt::PenStyle style, int length, int width, double zoom);

} // namespace quorvane

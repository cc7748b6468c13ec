/*
 * Keeps a list of circle outlines in twips and paints them again whenever the widget is asked to.
 * Pixel positions are worked out from the stage's current scale at each paint, so the stored marks
 * need no change when the stage is resized. Adding a circle repaints only its own area, while
 * clearing repaints the whole widget.
 */
#include "runtime/canvas/DrawingSurface.h"

#include "runtime/canvas/Stage.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace quorvane {

namespace {

int penPixels(double width, const Stage &stage)
{
    return stage.grid().lineWidth(width);
}

// A mark in pixels, centred where the stage's lines through the same point are centred.
QRectF markRect(const Stage &stage, const SurfaceMark &mark)
{
    const double radius = mark.radius * stage.pixelsPerTwip();
    const QPointF centre = stage.grid().centre(mark.centre);
    return {centre - QPointF(radius, radius), centre + QPointF(radius, radius)};
}

} // namespace

DrawingSurface::DrawingSurface(Stage *stage) : QWidget(stage), stage_(stage)
{
    setObjectName(QStringLiteral("drawingSurface"));
    // Mouse events pass through to what lies beneath this widget.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void DrawingSurface::circle(QPointF centre, double radius)
{
    marks_.push_back({centre, radius, drawColour_, drawWidth_});
    update(pixelArea(marks_.back()));
}

void DrawingSurface::clear()
{
    if (marks_.empty())
        return;
    marks_.clear();
    update();
}

QRect DrawingSurface::pixelArea(const SurfaceMark &mark) const
{
    const QRectF area = markRect(*stage_, mark);
    // Half the pen's width falls outside the circle, and antialiasing can spill a little further.
    // A pen of 2 pixels gives a margin of 4.
    const double margin = penPixels(mark.width, *stage_) + 2;
    return area.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const SurfaceMark &mark : marks_) {
        // Uses the same area that circle asked to have repainted, so a new mark is not skipped.
        if (!event->region().intersects(pixelArea(mark)))
            continue;
        painter.setPen(QPen(mark.colour, penPixels(mark.width, *stage_)));
        painter.drawEllipse(markRect(*stage_, mark));
    }
}

} // namespace quorvane

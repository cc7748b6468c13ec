/*
 * Keeps a list of circles in twips and paints them over the stage. Because the marks are converted
 * to pixels at each paint, they follow the stage's scale. circle() copies the current colour and
 * width into its mark, so later changes leave earlier circles alone.
 */
#include "runtime/stage/DrawingSurface.h"

#include "runtime/stage/Stage.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace quorvane {

namespace {
double penPixels(double width, const Stage &stage)
{
    // Widths are pixels at the reference scale: at half that scale 4 becomes 2, and 1 stays 1 so
    // that a thin line never fades.
    return std::max(1.0, width * stage.pixelsPerTwip() * referenceTwipsPerPixel);
}
} // namespace

DrawingSurface::DrawingSurface(Stage *stage) : QWidget(stage), stage_(stage)
{
    setObjectName(QStringLiteral("drawingSurface"));
    // Clicks pass through to whatever lies beneath the surface.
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
    const QPointF reach(mark.radius, mark.radius);
    const QRectF area = stage_->toPixels(QRectF(mark.centre - reach, mark.centre + reach));
    // Half the pen's width falls outside the circle; the whole width and two pixels more also
    // cover smoothed edges.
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
        if (!event->region().intersects(pixelArea(mark)))
            continue;
        painter.setPen(QPen(mark.colour, penPixels(mark.width, *stage_)));
        const QPointF reach(mark.radius, mark.radius);
        painter.drawEllipse(stage_->toPixels(QRectF(mark.centre - reach, mark.centre + reach)));
    }
}

} // namespace quorvane

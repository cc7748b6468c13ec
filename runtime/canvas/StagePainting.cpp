#include "runtime/canvas/LineOverlap.h"
#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageOverlay.h"
#include "runtime/canvas/StageText.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

// How the stage paints its marks: lines, shapes and the texts it draws itself, each frame only
// where something changed.

namespace quorvane {

namespace {

int nearest(double value)
{
    return int(std::floor(value + 0.5));
}

double luminance(const QColor &colour)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The gaps of a patterned line with a dark edge: nearly white, so the dashes still read as
// dashes inside the edge that keeps the whole mark in one piece.
QColor gapTint(const QColor &colour)
{
    const auto mix = [](int value) { return (value + 4 * 255) / 5; };
    return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

} // namespace

bool needsDarkEdge(const QColor &colour)
{
    // 3.8 : 1 against white is 3 : 1 against the darkest face a mark lies on (peach, cyan).
    return (1.05) / (luminance(colour) + 0.05) < 3.8;
}

QColor darkEdge(const QColor &colour)
{
    return colour.darker(300);
}

// Level and upright lines are filled pixel rectangles, so they stay crisp and every dot and
// dash has the same size; slanted lines are smoothed. Guides are never thinner than two pixels,
// so a dotted line stays visible on a projector.
void paintStageLine(QPainter &painter, const PixelGrid &grid, const StageLine &line)
{
    const int width = std::max(grid.lineWidth(line.width), isGuide(line) ? 2 : 1);
    const int edge = needsDarkEdge(line.colour) ? std::max(1, nearest(grid.zoom() * 0.75)) : 0;
    const bool patterned = line.style != Qt::SolidLine;
    if (!isStraight(line.p1, line.p2)) {
        // A thin guide is drawn crisp: smoothed, a two-pixel dot has no pixel of its own colour.
        painter.setRenderHint(QPainter::Antialiasing, !isGuide(line));
        const QPointF from = grid.centre(line.p1);
        const QPointF to = grid.centre(line.p2);
        if (edge > 0) {
            painter.setPen(
                QPen(darkEdge(line.colour), width + 2 * edge, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(from, to);
            if (patterned) {
                painter.setPen(QPen(gapTint(line.colour), width, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(from, to);
            }
        }
        QPen pen(line.colour, width, Qt::SolidLine, Qt::SquareCap);
        if (patterned) {
            const auto runs = patternRuns(line.style, 1 << 20, width, grid.zoom());
            const double on = runs[0].length;
            const double off = runs.size() > 1 ? runs[1].start - on : on;
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({on / width, off / width});
        }
        painter.setPen(pen);
        painter.drawLine(from, to);
        return;
    }
    const QRect cells = grid.straightLine(line.p1, line.p2, width);
    if (edge > 0) {
        painter.fillRect(cells.adjusted(-edge, -edge, edge, edge), darkEdge(line.colour));
        if (patterned)
            painter.fillRect(cells, gapTint(line.colour));
    }
    const bool level = line.p1.y() == line.p2.y() && line.p1.x() != line.p2.x();
    const int length = level ? cells.width() : cells.height();
    // The pattern starts at the line's first end, so it travels with a sliding arrow.
    const bool fromFar = level ? line.p1.x() > line.p2.x() : line.p1.y() > line.p2.y();
    for (const PixelRun &run : patternRuns(line.style, length, width, grid.zoom())) {
        const int start = fromFar ? length - run.start - run.length : run.start;
        const QRect piece = level ? QRect(cells.left() + start, cells.top(), run.length, width)
                                  : QRect(cells.left(), cells.top() + start, width, run.length);
        painter.fillRect(piece, line.colour);
    }
}

namespace {

// A frame's border lies inside its rectangle, on the same pixels as lines drawn along its edges.
void paintShape(QPainter &painter, const PixelGrid &grid, const StageShape &shape)
{
    const int width = grid.lineWidth(shape.width);
    const QRectF r = shape.rect.toRectF();
    if (shape.kind == StageShape::Kind::Circle) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(shape.outline, width));
        painter.setBrush(Qt::NoBrush);
        const QPointF last =
            r.bottomRight() - QPointF(referenceTwipsPerPixel, referenceTwipsPerPixel);
        painter.drawEllipse(QRectF(grid.centre(r.topLeft()), grid.centre(last)));
        return;
    }
    const double right = r.right() - referenceTwipsPerPixel;
    const double bottom = r.bottom() - referenceTwipsPerPixel;
    for (const auto &[from, to] : {std::pair{QPointF(r.left(), r.top()), QPointF(right, r.top())},
                                   std::pair{QPointF(r.left(), bottom), QPointF(right, bottom)},
                                   std::pair{QPointF(r.left(), r.top()), QPointF(r.left(), bottom)},
                                   std::pair{QPointF(right, r.top()), QPointF(right, bottom)}}) {
        painter.fillRect(grid.straightLine(from, to, width), shape.outline);
    }
}

// The pixels a line may touch: its ends' box, widened by its pen and edge.
QRect lineArea(const PixelGrid &grid, const StageLine &line)
{
    const double margin = grid.lineWidth(line.width) + 4;
    const auto toPixels = [&grid](QPointF twips) {
        return QPointF(grid.offset()) + twips * grid.pixelsPerTwip();
    };
    const QRectF area = QRectF(toPixels(line.p1), toPixels(line.p2)).normalized();
    return area.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

} // namespace

bool isGuide(const StageLine &line)
{
    return line.style != Qt::SolidLine && line.width <= 1;
}

StageLayer paintLayer(const StageLine &line)
{
    if (line.layer == StageLayer::Construction && isGuide(line))
        return StageLayer::Guide;
    return line.layer;
}

StageOverlay::StageOverlay(Stage *stage) : QWidget(stage), stage_(stage)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void StageOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // What changed in a frame lies in a few small places, far apart: the region of those
    // places, not the box around them all, says what must be painted again.
    const QRegion &dirty = event->region();
    painter.setClipRegion(dirty);
    const PixelGrid &grid = stage_->grid_;
    for (const auto &[name, shape] : stage_->shapes_) {
        if (shape.visible)
            paintShape(painter, grid, shape);
    }
    for (const StageLayer layer :
         {StageLayer::Face, StageLayer::Guide, StageLayer::Student, StageLayer::Construction}) {
        const std::vector<StageLine> &lines = stage_->lines_;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (!lines[index].visible || paintLayer(lines[index]) != layer ||
                !dirty.intersects(lineArea(grid, lines[index])))
                continue;
            StageLine line = lines[index];
            if (layer == StageLayer::Construction)
                line.width = widthOverEarlier(lines, index).value_or(line.width);
            paintStageLine(painter, grid, line);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Stage::Placed &placed : stage_->placed_) {
        const auto *label = qobject_cast<const StageLabel *>(placed.widget.data());
        if (label && label->isVisibleTo(stage_) && label->textPaintedByStage() &&
            dirty.intersects(labelTextArea(*label, grid)))
            paintLabelText(painter, *label, stage_->colourBeneath(*label), grid, dirty);
    }
}

void Stage::repaintLine(const StageLine &line)
{
    if (!line.visible)
        return;
    overlay_->update(lineArea(grid_, line));
}

QColor Stage::colourBeneath(const StageLabel &label) const
{
    if (label.autoFillBackground())
        return label.palette().color(QPalette::Window);
    const QPoint middle = label.geometry().center();
    QColor beneath = palette().color(QPalette::Window);
    for (const Placed &placed : placed_) {
        if (placed.widget == &label)
            break;
        const QWidget *below = placed.widget.data();
        if (below && qobject_cast<const QLabel *>(below) && below->autoFillBackground() &&
            below->isVisibleTo(this) && below->geometry().contains(middle))
            beneath = below->palette().color(QPalette::Window);
    }
    return beneath;
}

void Stage::repaintShape(const StageShape &shape)
{
    if (!shape.visible)
        return;
    const double margin = grid_.lineWidth(shape.width) + 2;
    const QRectF area = toPixels(shape.rect.toRectF());
    overlay_->update(area.adjusted(-margin, -margin, margin, margin).toAlignedRect());
}

} // namespace quorvane

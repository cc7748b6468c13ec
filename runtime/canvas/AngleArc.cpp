#include "runtime/canvas/AngleArc.h"

#include "runtime/canvas/ShownFigures.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/core/Geometry.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

constexpr int pieceCount = 36; // enough for a smooth half turn at the largest radius
constexpr double arcWidth = 2; // pixels at the reference scale: thinner than an arrow
// Arcs about one point closer than this read as one: the later one is drawn further out.
constexpr double arcSpacing = 180; // twips
const FontSpec labelFont{QStringLiteral("MS Sans Serif"), 8.25, true};

// An arc no larger than its figure reads as a dot beside a number: every arc is at least one
// and a half times its label's height across.
double smallestRadius()
{
    const QFontMetrics metrics(stageFont(labelFont, 1 / referenceTwipsPerPixel));
    return 1.5 * (metrics.height() + 2) * referenceTwipsPerPixel;
}

// Whether two arcs about (nearly) one point turn through some of the same directions.
bool shareDirections(const ArcShape &arc, const ArcSpan &other)
{
    constexpr double samePoint = 30; // twips
    const QPointF apart = arc.centre - other.centre;
    if (std::hypot(apart.x(), apart.y()) > samePoint)
        return false;
    const auto range = [](double from, double sweep) {
        return std::pair{std::min(from, from + sweep), std::max(from, from + sweep)};
    };
    const auto [low, high] = range(arc.fromDegrees, arc.sweepDegrees);
    const auto [otherLow, otherHigh] = range(other.fromDegrees, other.sweepDegrees);
    // Directions are compared a whole turn either way as well.
    for (const double turn : {-360.0, 0.0, 360.0}) {
        if (low <= otherHigh + turn && otherLow + turn <= high)
            return true;
    }
    return false;
}

QPointF around(QPointF centre, double radius, double degrees)
{
    return centre + StageOffset(radius, ExactRadians(degrees));
}

// A label must read on the stage's light faces: a light colour is written darker.
QColor labelColour(const QColor &colour)
{
    return colour.lightnessF() > 0.45 ? colour.darker(260) : colour;
}

} // namespace

QString DegreesText(double degrees, const NumberConvention &convention)
{
    const double rounded = std::round(degrees * 100) / 100;
    const QString figure = QString::number(std::abs(rounded), 'g', 10);
    return ShownFigure((rounded < 0 ? QStringLiteral("\u2212") : QString()) + figure +
                           QStringLiteral("°"),
                       convention);
}

AngleArc::AngleArc(Stage &stage, const QString &name) : stage_(stage), name_(name)
{
    for (int index = 0; index < pieceCount; ++index)
        pieces_.push_back(stage.addLine(
            name, index, {{0, 0}, {0, 0}, colours::black, arcWidth, Qt::SolidLine, false}));
    label_ = stage.addLabel(name + QStringLiteral("Label"), {0, 0, 600, 240}, QString(), labelFont,
                            QColor(), Qt::AlignCenter);
    label_->setWordWrap(false);
    label_->hide();
}

void AngleArc::show(const ArcShape &shape)
{
    shape_ = shape;
    radius_ = std::max(shape.radius, smallestRadius());
    const std::vector<ArcSpan> others = stage_.texts().shownArcs(label_);
    for (bool moved = true; moved;) {
        moved = false;
        for (const ArcSpan &other : others) {
            // Compared with the very figure it is moved to, so a radius once moved out is never
            // found too near again through rounding.
            const double clear = other.radius + arcSpacing;
            if (shareDirections(shape, other) && radius_ > other.radius - arcSpacing &&
                radius_ < clear) {
                radius_ = clear;
                moved = true;
            }
        }
    }
    for (int index = 0; index < pieceCount; ++index) {
        const double from = shape.fromDegrees + shape.sweepDegrees * index / pieceCount;
        const double to = shape.fromDegrees + shape.sweepDegrees * (index + 1) / pieceCount;
        LineRef piece = pieces_[std::size_t(index)];
        piece.setColour(shape.colour);
        piece.setEnds(around(shape.centre, radius_, from), around(shape.centre, radius_, to));
        piece.setVisible(shape.sweepDegrees != 0);
    }
    QPalette look = label_->palette();
    look.setColor(QPalette::WindowText, labelColour(shape.colour));
    label_->setPalette(look);
    label_->setCaption(shape.text);
    label_->setAccessibleName(shape.text);
    label_->show();
    TextRequest request;
    request.rank = TextRequest::Arc;
    request.font = labelFont;
    request.arc = ArcSpan{shape_.centre, radius_, shape_.fromDegrees, shape_.sweepDegrees, name_};
    stage_.texts().request(*label_, request);
}

void AngleArc::hide()
{
    for (LineRef piece : pieces_)
        piece.hide();
    label_->hide();
}

bool AngleArc::visible() const
{
    return label_->isVisible();
}

} // namespace quorvane

#include "runtime/canvas/AngleArc.h"

#include "runtime/core/NumberRules.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/core/Geometry.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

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

// The length of the shortest arrow drawn from `shape`'s centre along either direction the arc
// spans, or nothing when none is drawn: an arc larger than that would stand off its shafts.
std::optional<double> shortestShaft(Stage &stage, const ArcShape &shape)
{
    constexpr double samePoint = 30; // twips
    constexpr double sameTurn = 1.5; // degrees
    std::optional<double> shortest;
    for (const auto &[name, index] : stage.lineNames()) {
        const StageLine &line = stage.line(name, index).get();
        const QPointF run = line.p2 - line.p1;
        const QPointF off = line.p1 - shape.centre;
        if (!line.visible || paintLayer(line) != StageLayer::Construction ||
            std::hypot(off.x(), off.y()) > samePoint || run.isNull())
            continue;
        const double degrees = std::atan2(-run.y(), run.x()) * 180 / std::numbers::pi;
        for (const double end : {shape.fromDegrees, shape.fromDegrees + shape.sweepDegrees}) {
            const double apart = std::fmod(std::abs(degrees - end), 360.0);
            if (std::min(apart, 360 - apart) <= sameTurn)
                shortest = std::min(shortest.value_or(std::numeric_limits<double>::max()),
                                    std::hypot(run.x(), run.y()));
        }
    }
    return shortest;
}

// The radius at which `shape`'s label, just outside the arc on its bisector, fits between the two
// directions the arc spans, so that it is read inside the angle and not across either shaft. A
// wedge too narrow for it is drawn no larger than its shafts allow, where its figure finds what
// room there is beside it.
double wedgeRadius(Stage &stage, const ArcShape &shape)
{
    const double widest = 0.75 * shortestShaft(stage, shape).value_or(2400);
    const double half = std::abs(shape.sweepDegrees) / 2;
    if (half <= 0 || half >= 90)
        return 0;
    const QFontMetrics metrics(stageFont(labelFont, 1 / referenceTwipsPerPixel));
    const double width = (metrics.horizontalAdvance(shape.text) + 8) * referenceTwipsPerPixel;
    const double height = (metrics.height() + 2) * referenceTwipsPerPixel;
    const double bisector = shape.fromDegrees + shape.sweepDegrees / 2;
    // How far across a line in `degrees` the label's box reaches from its middle.
    const auto across = [&](double degrees) {
        const double radians = ExactRadians(degrees);
        return width / 2 * std::abs(std::sin(radians)) + height / 2 * std::abs(std::cos(radians));
    };
    const double middle =
        std::max(across(bisector - half), across(bisector + half)) / std::sin(ExactRadians(half));
    const double radius = middle - across(bisector + 90) - arcLabelGap;
    return std::min(radius, widest);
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
    radius_ = std::max({shape.radius, smallestRadius(), wedgeRadius(stage_, shape)});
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

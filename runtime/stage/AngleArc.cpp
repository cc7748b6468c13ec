/*
 * Draws an angle as a chain of short straight stage lines with a label beside its middle. The
 * constructor makes the lines and the label once; show() then moves, recolours and reveals them,
 * and hide() puts them out of sight. The shape last given to show() is kept, and placeLabel()
 * works from that copy.
 */
#include "runtime/stage/AngleArc.h"

#include "runtime/stage/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

constexpr int pieceCount = 36;   // enough for a smooth half turn at the largest radius
constexpr double labelGap = 120; // twips between the arc and its label
constexpr double arcWidth = 2;   // pixels at the reference scale: thinner than an arrow
const FontSpec labelFont{QStringLiteral("MS Sans Serif"), 8.25, true};

// Stage y grows downwards, so the sine is subtracted: 90 degrees lands straight above the centre,
// at y minus the radius.
QPointF around(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

// A label must read on the stage's light faces: a light colour is written darker.
QColor labelColour(const QColor &colour)
{
    return colour.lightnessF() > 0.45 ? colour.darker(260) : colour;
}

} // namespace

QString DegreesText(double degrees)
{
    // Rounding comes before the sign test, so -0.001 becomes a negative zero, which is not below
    // 0, and reads "0°" without a minus; -12.504 reads "−12.5°".
    const double rounded = std::round(degrees * 100) / 100;
    const QString figure = QString::number(std::abs(rounded), 'g', 10);
    return (rounded < 0 ? QStringLiteral("\u2212") : QString()) + figure + QStringLiteral("°");
}

AngleArc::AngleArc(Stage &stage, const QString &name) : stage_(stage)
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
    for (int index = 0; index < pieceCount; ++index) {
        // Neighbouring pieces share an end: a sweep of 90 gives 0 to 2.5, then 2.5 to 5 degrees,
        // and a negative sweep runs clockwise.
        const double from = shape.fromDegrees + shape.sweepDegrees * index / pieceCount;
        const double to = shape.fromDegrees + shape.sweepDegrees * (index + 1) / pieceCount;
        LineRef piece = pieces_[std::size_t(index)];
        piece.setColour(shape.colour);
        piece.setEnds(around(shape.centre, shape.radius, from),
                      around(shape.centre, shape.radius, to));
        // Without a sweep the pieces would be mere dots, so they are hidden while the label still
        // shows.
        piece.setVisible(shape.sweepDegrees != 0);
    }
    QPalette look = label_->palette();
    look.setColor(QPalette::WindowText, labelColour(shape.colour));
    label_->setPalette(look);
    label_->setCaption(shape.text);
    label_->setAccessibleName(shape.text);
    placeLabel();
    label_->show();
}

void AngleArc::placeLabel()
{
    const double middle = shape_.fromDegrees + shape_.sweepDegrees / 2;
    const double radians = middle * std::numbers::pi / 180;
    const double distance = shape_.radius + labelGap;
    const QPointF anchor =
        shape_.centre + QPointF(distance * std::cos(radians), -distance * std::sin(radians));
    PlaceClearOfText(stage_, *label_, labelFont, anchor, middle);
}

void AngleArc::hide()
{
    for (LineRef piece : pieces_)
        piece.hide();
    label_->hide();
}

bool AngleArc::visible() const
{
    // The label answers for the whole arc, since the pieces are hidden at a zero sweep.
    return label_->isVisible();
}

} // namespace quorvane

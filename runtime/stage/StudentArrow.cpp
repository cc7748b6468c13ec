/*
 * Draws the student's answer as a dashed arrow on a stage and describes it to screen readers. The
 * constructor adds the lines and a widget that only carries the description, and show() reuses
 * them: it works out the tip, cuts the arrow at the stage's margin and moves the lines there. An
 * arrow that had to be cut gets a second head.
 */
#include "runtime/stage/StudentArrow.h"

#include "runtime/core/NumberRules.h"
#include "runtime/stage/Arrow.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

const QString lineName = QStringLiteral("StudentArrow");
const QColor studentGrey{0x70, 0x70, 0x70};
constexpr double edgeMargin = 150;    // twips kept clear at the stage's edge
constexpr double barbLength = 200;    // twips
constexpr double secondHeadGap = 160; // twips behind the first head of a clipped arrow
constexpr double barbTurn = 150;      // degrees from the arrow's direction

QPointF along(double degrees, double length)
{
    // Angles run anticlockwise while y grows downwards, hence the minus: 90 degrees and 200 twips
    // give (0, -200).
    const double radians = degrees * std::numbers::pi / 180;
    return {length * std::cos(radians), -length * std::sin(radians)};
}

// How far along tail -> tip the arrow may go and stay on the stage (1 when all of it does).
double partOnStage(QPointF tail, QPointF tip, const QRectF &inside)
{
    double part = 1;
    const QPointF run = tip - tail;
    // Either axis may shorten the arrow, and the smaller part wins: from 1000, a run of 4000
    // against an edge at 3000 gives 2000 / 4000 = 0.5.
    const auto limit = [&](double from, double delta, double low, double high) {
        if (delta > 0 && from + delta > high)
            part = std::min(part, (high - from) / delta);
        if (delta < 0 && from + delta < low)
            part = std::min(part, (low - from) / delta);
    };
    limit(tail.x(), run.x(), inside.left(), inside.right());
    limit(tail.y(), run.y(), inside.top(), inside.bottom());
    // A tail already past the edge it heads for gives a negative part, taken as 0.
    return std::max(0.0, part);
}

} // namespace

StudentArrow::StudentArrow(Stage &stage) : stage_(stage)
{
    StageLine dashed{{0, 0}, {0, 0}, studentGrey, 3, Qt::DashLine, false};
    dashed.layer = StageLayer::Student;
    StageLine barb = dashed;
    barb.style = Qt::SolidLine;
    for (std::size_t index = 0; index < lines_.size(); ++index)
        lines_[index] = stage.addLine(lineName, int(index), index == 0 ? dashed : barb);

    // Lines are no widgets: this one tells a screen reader what the arrow shows.
    description_ = new QWidget;
    description_->setObjectName(QStringLiteral("studentArrow"));
    description_->setAttribute(Qt::WA_TransparentForMouseEvents);
    description_->setAccessibleName(QStringLiteral("Your answer"));
    // The widget covers the whole stage, so without the mouse attribute it would take the clicks.
    // place() shows it, hence the hide() after.
    stage.place(description_, {0, 0, stage.designSize().width(), stage.designSize().height()});
    description_->hide();
}

void StudentArrow::show(QPointF tail, double magnitude, double degrees)
{
    // Clears the last arrow even when the new values are refused, and also its second head, which
    // an uncut arrow would not touch.
    hide();
    if (!std::isfinite(magnitude) || magnitude <= 0 || !std::isfinite(degrees))
        return;
    const QPointF tip = tail + along(degrees, twipsPerUnit * magnitude);
    const QRectF inside = QRectF(QPointF(0, 0), stage_.designSize())
                              .adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
    const double part = partOnStage(tail, tip, inside);
    clipped_ = part < 1;
    const QPointF end = tail + (tip - tail) * part;
    lines_[0].setEnds(tail, end);
    // The barbs point back from the tip to either side: for an arrow at 0 degrees they end 173
    // twips behind it, 100 above and 100 below.
    const auto head = [&](QPointF point, LineRef first, LineRef second) {
        first.setEnds(point, point + along(degrees + barbTurn, barbLength));
        second.setEnds(point, point + along(degrees - barbTurn, barbLength));
        first.show();
        second.show();
    };
    lines_[0].show();
    head(end, lines_[1], lines_[2]);
    if (clipped_)
        head(end - along(degrees, secondHeadGap), lines_[3], lines_[4]);

    // The magnitude is the one given, not the length left after cutting.
    description_->setAccessibleDescription(
        QStringLiteral("A grey dashed arrow beside the red resultant: magnitude%1 at%2 degrees%3.")
            .arg(NumberText(magnitude), NumberText(degrees),
                 clipped_ ? QStringLiteral(", longer than the stage can show") : QString()));
    description_->show();
}

void StudentArrow::hide()
{
    for (LineRef line : lines_)
        line.hide();
    clipped_ = false;
    description_->hide();
}

} // namespace quorvane

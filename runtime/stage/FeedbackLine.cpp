#include "runtime/stage/FeedbackLine.h"

#include <QFontMetrics>
#include <algorithm>

namespace quorvane {

namespace {

// The layouts' own text size: the longest texts still fit the narrowest table in three lines
// above the parallelogram test's vector table.
const FontSpec feedbackFont{QStringLiteral("MS Sans Serif"), 8.25};
// Pixels inside the border, a little more at the sides than above and below.
constexpr QMargins padding(4, 1, 4, 1);
constexpr int borderWidth = 1;

// The height in twips that shows the label's text whole at its full size, `width` twips wide, at
// a scale of `pixelsPerTwip`.
double neededHeight(const StageLabel &label, double width, double pixelsPerTwip)
{
    const QFontMetrics metrics(stageFont(feedbackFont, pixelsPerTwip));
    const int sides = 2 * borderWidth + padding.left() + padding.right();
    const int aboveAndBelow = 2 * borderWidth + padding.top() + padding.bottom();
    // A pixel less than the box may get where its edges are rounded.
    const int textWidth = int(width * pixelsPerTwip) - 1 - sides;
    const int textHeight = metrics
                               .boundingRect(QRect(0, 0, std::max(1, textWidth), 1 << 20),
                                             Qt::TextWordWrap, label.text())
                               .height();
    return (textHeight + aboveAndBelow + 1) / pixelsPerTwip;
}

// The y, in twips, of the first thing shown on the stage under `top` between `left` and `right`:
// a widget, or a drawn line lying wholly under `top` there. The student's own arrow is not
// counted: it goes wherever the student's answer points, beneath everything else.
double firstBelow(Stage &stage, const QWidget &self, double left, double right, double top)
{
    double first = stage.designSize().height();
    const PixelGrid &grid = stage.grid();
    const auto toTwips = [&grid](int pixels, int offset) {
        return (pixels - offset) / grid.pixelsPerTwip();
    };
    for (const QWidget *other : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == &self || !other->isVisibleTo(&stage))
            continue;
        const QRect place = other->geometry();
        const double otherTop = toTwips(place.top(), grid.offset().y());
        const bool across = toTwips(place.right() + 1, grid.offset().x()) > left &&
                            toTwips(place.left(), grid.offset().x()) < right;
        if (across && otherTop >= top)
            first = std::min(first, otherTop);
    }
    for (const auto &[name, index] : stage.lineNames()) {
        const StageLine &line = stage.line(name, index).get();
        if (!line.visible || line.layer == StageLayer::Student)
            continue;
        QPointF from = line.p1;
        QPointF to = line.p2;
        if (from.x() > to.x())
            std::swap(from, to);
        if (to.x() < left || from.x() > right)
            continue;
        // A straight line is highest at one of the ends of its part between left and right.
        const auto yAt = [&](double x) {
            return to.x() == from.x()
                       ? std::min(from.y(), to.y())
                       : from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x());
        };
        const double halfWidth = line.width * referenceTwipsPerPixel / 2;
        const double highest =
            std::min(yAt(std::max(from.x(), left)), yAt(std::min(to.x(), right))) - halfWidth;
        if (highest >= top)
            first = std::min(first, highest);
    }
    return first;
}

void fitToCaption(Stage &stage, StageLabel &label, const TwipRect &place)
{
    const double room = firstBelow(stage, label, place.left, place.left + place.width, place.top) -
                        feedbackGap - place.top;
    const double needed = std::max(neededHeight(label, place.width, stage.pixelsPerTwip()),
                                   neededHeight(label, place.width, 1 / referenceTwipsPerPixel));
    const double height = std::max(referenceTwipsPerPixel, std::min(needed, room));
    stage.replace(&label, {place.left, place.top, place.width, height});
}

} // namespace

StageLabel *addFeedbackLine(Stage &stage, const TwipRect &place)
{
    StageLabel *label = stage.addLabel(QStringLiteral("Feedback"), place, QString(), feedbackFont,
                                       colours::lightYellow, Qt::AlignLeft | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(borderWidth);
    label->setContentsMargins(padding);
    // Above the drawing, like a text box: the table frame's own bottom edge and any line of the
    // construction pass beneath the box, never through its words.
    label->setTextPaintedByStage(false);
    label->raise();
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText, colours::black);
    label->setPalette(look);
    QObject::connect(label, &StageLabel::captionChanged, label,
                     [&stage, label, place] { fitToCaption(stage, *label, place); });
    label->hide();
    return label;
}

} // namespace quorvane

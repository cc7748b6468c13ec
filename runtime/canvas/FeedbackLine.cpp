#include "runtime/canvas/FeedbackLine.h"

#include "runtime/canvas/TextPlacement.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// The layouts' own text size: the longest texts still fit the narrowest table in three lines
// above the parallelogram test's vector table.
const FontSpec feedbackFont{QStringLiteral("MS Sans Serif"), 8.25};
// Pixels between the border and the text.
constexpr int padding = 2;

// The height in twips that shows the label's text whole at its full size, `width` twips wide, at
// a scale of `pixelsPerTwip`.
double neededHeight(const StageLabel &label, double width, double pixelsPerTwip)
{
    const QFontMetrics metrics(stageFont(feedbackFont, pixelsPerTwip));
    const int border = std::max(1, int(std::lround(pixelsPerTwip * referenceTwipsPerPixel)));
    const int aboveAndBelow = 2 * (border + padding);
    // Rounding, and the border moved onto the frame's edges, may take two pixels off the width.
    const int textWidth = int(width * pixelsPerTwip) - 2 - 2 * (border + padding);
    const int textHeight = metrics
                               .boundingRect(QRect(0, 0, std::max(1, textWidth), 1 << 20),
                                             Qt::TextWordWrap, label.text())
                               .height();
    return (textHeight + aboveAndBelow + 1) / pixelsPerTwip;
}

// The y, in twips, of the first thing shown on the stage under `top` between `left` and `right`:
// a widget, or a drawn line lying wholly under `top` there. The student's own arrow is not
// counted: it goes wherever the student's answer points, beneath everything else; nor are the
// movable texts, which find their places after this line has its own.
double firstBelow(Stage &stage, const QWidget &self, double left, double right, double top)
{
    double first = stage.designSize().height();
    const PixelGrid &grid = stage.grid();
    const auto toTwips = [&grid](int pixels, int offset) {
        return (pixels - offset) / grid.pixelsPerTwip();
    };
    for (const QWidget *other : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == &self || !other->isVisibleTo(&stage) || stage.texts().isRequested(other))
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
    const TwipRect rect{place.left, place.top, place.width, height};
    // The border lies on the very pixels of the frame's edges, which are rounded as lines are.
    const PixelGrid &grid = stage.grid();
    const int border = grid.lineWidth(1);
    const QRect box = grid.widgetRect(rect);
    const int left = grid.lineStartX(place.left, border);
    const int right =
        grid.lineStartX(place.left + place.width - referenceTwipsPerPixel, border) + border - 1;
    // A frame is drawn in the contents margins, just outside the contents.
    label.setLineWidth(border);
    label.setContentsMargins(border + std::max(0, left - box.left()), border,
                             border + std::max(0, box.right() - right), border);
    stage.replace(&label, rect);
    stage.texts().markDirty();
}

// Text and box scale with the stage, but not in step: rounding to whole pixels can want
// another line at a new size. So once the stage has been laid out anew, a line whose text had to
// shrink is fitted again (one that still fits keeps its place, clear of what was placed after it).
class RefitOnResize final : public QObject
{
public:
    RefitOnResize(Stage &stage, StageLabel &label, const TwipRect &place)
        : QObject(&label), stage_(stage), label_(label), place_(place)
    {
        stage.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The stage lays its widgets out after its filters have seen the event.
        if (watched == &stage_ && event->type() == QEvent::Resize && label_.isVisible()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const QFont full = stageFont(feedbackFont, stage_.pixelsPerTwip());
                    if (label_.font().pixelSize() < full.pixelSize())
                        fitToCaption(stage_, label_, place_);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Stage &stage_;
    StageLabel &label_;
    TwipRect place_;
};

} // namespace

StageLabel *addFeedbackLine(Stage &stage, const TwipRect &place)
{
    StageLabel *label = stage.addLabel(QStringLiteral("Feedback"), place, QString(), feedbackFont,
                                       colours::lightYellow, Qt::AlignLeft | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(padding);
    // Above the drawing, like a text box: the table frame's own bottom edge and any line of the
    // construction pass beneath the box, never through its words.
    label->setTextPaintedByStage(false);
    label->raise();
    ShowVerdict(*label, false);
    QObject::connect(label, &StageLabel::captionChanged, label,
                     [&stage, label, place] { fitToCaption(stage, *label, place); });
    new RefitOnResize(stage, *label, place);
    label->hide();
    return label;
}

void ShowVerdict(StageLabel &line, bool praised)
{
    static const QColor praise{0x00, 0x64, 0x00};
    QPalette look = line.palette();
    look.setColor(QPalette::WindowText, praised ? praise : colours::black);
    line.setPalette(look);
}

} // namespace quorvane

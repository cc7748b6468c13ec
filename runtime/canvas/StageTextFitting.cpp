#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageText.h"
#include "runtime/canvas/StageTextBox.h"
#include "runtime/canvas/TextPlacement.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

// How the stage fits each widget's text to its place at the window's scale.

namespace quorvane {

namespace {

// Whether `text` fits `box` in `font`: no word is wider than the box, and wrapping adds no line
// that would run past its bottom. The installed faces run a little wider than the ones the
// layouts were drawn with.
bool labelFits(const QLabel &label, const QFont &font, QSize box)
{
    const QFontMetrics metrics(font);
    const QString text = label.text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // A label on one line fits only where the whole line does.
        if (!label.wordWrap() && metrics.horizontalAdvance(line) > box.width())
            return false;
        // A line with no space to break at is drawn whole, its indent too, or shortened.
        if (label.wordWrap() && !line.trimmed().contains(QLatin1Char(' ')) &&
            metrics.horizontalAdvance(line) > box.width())
            return false;
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > box.width())
                return false;
        }
    }
    if (!label.wordWrap())
        return true;
    const int wrappedHeight =
        metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text).height();
    const bool wrapped = wrappedHeight > int(lines.size()) * metrics.lineSpacing();
    return !wrapped || wrappedHeight <= box.height();
}

// A figure in a text box is shown whole, in a smaller font where it must be.
bool boxFits(const QLineEdit &box, const QFont &font, QSize size)
{
    constexpr int frameAndMargins = 8;
    return QFontMetrics(font).horizontalAdvance(box.text()) <= size.width() - frameAndMargins;
}

bool textFits(const QWidget &widget, const QFont &font, QSize size, const PixelGrid &grid)
{
    if (const auto *label = qobject_cast<const StageLabel *>(&widget);
        label && !label->cells().empty())
        return cellsFit(*label, font, grid);
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return labelFits(*label, font, size);
    if (const auto *box = qobject_cast<const QLineEdit *>(&widget))
        return boxFits(*box, font, size);
    // A button's words, longer in some languages, are never cut at its edges.
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return QFontMetrics(font).horizontalAdvance(
                   QString(button->text()).remove(QLatin1Char('&'))) <= size.width() - 2;
    return true;
}

// The largest size, up to the layout's, at which the widget's text fits its place; never below
// the smallest readable size. A figure that does not fit even then is shown shortened, whole in
// its tooltip.
int fittedPixelSize(const QWidget &widget, QFont font, QSize size, const PixelGrid &grid)
{
    while (font.pixelSize() > smallestTextPixels && !textFits(widget, font, size, grid))
        font.setPixelSize(font.pixelSize() - 1);
    return std::max(font.pixelSize(), smallestTextPixels);
}

// The room a label's text needs in `font` when its box may be wider than `room`: its widest word
// (its widest line where it does not wrap), and the height of its lines wrapped to that.
QSize neededRoom(const QLabel &label, const QFont &font, QSize room)
{
    const QFontMetrics metrics(font);
    int width = room.width();
    for (const QString &line : label.text().split(QLatin1Char('\n'))) {
        if (!label.wordWrap()) {
            width = std::max(width, metrics.horizontalAdvance(line));
            continue;
        }
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, metrics.horizontalAdvance(word));
    }
    const int flags = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    const int height =
        metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, label.text()).height();
    return {width, std::max(room.height(), height)};
}

// `box` grown by `extra`, away from the side its text is aligned to (both ways where centred).
QRect grownBox(const QRect &box, QSize extra, Qt::Alignment alignment)
{
    const auto split = [](int amount, bool before, bool after) {
        if (before && after)
            return std::pair{amount / 2, amount - amount / 2};
        return before ? std::pair{amount, 0} : std::pair{0, amount};
    };
    const auto [left, right] = split(extra.width(), alignment & (Qt::AlignRight | Qt::AlignHCenter),
                                     !(alignment & Qt::AlignRight));
    const auto [up, down] = split(extra.height(), alignment & (Qt::AlignBottom | Qt::AlignVCenter),
                                  !(alignment & Qt::AlignBottom));
    return box.adjusted(-left, -up, right, down);
}

} // namespace

QRect Stage::roomToGrow(const Placed &placed, const QRect &box) const
{
    // Only a text of the layout, which wraps in its box or is set in lines of its own; a text on
    // one line is a movable one, sized to its words by the placement pass, or a figure, shown
    // shortened with its tip.
    const auto *label = qobject_cast<const QLabel *>(placed.widget.data());
    if (!label || (!label->wordWrap() && !label->text().contains(QLatin1Char('\n'))))
        return box;
    if (const auto *stageLabel = qobject_cast<const StageLabel *>(label);
        stageLabel && !stageLabel->cells().empty())
        return box;
    QFont font = stageFont(placed.font, grid_.pixelsPerTwip());
    font.setPixelSize(placed.fittedSize);
    const int margin = label->margin();
    const QMargins frame = label->contentsMargins() + QMargins(margin, margin, margin, margin);
    const QSize room = box.marginsRemoved(frame).size();
    if (textFits(*label, font, room, grid_))
        return box;
    const QSize needed = neededRoom(*label, font, room);
    // A text that reads right to left stands at the other side of its box (see paintLabelText).
    const Qt::LayoutDirection reads =
        label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment aligned = QStyle::visualAlignment(reads, label->alignment());
    const QRect inside(QPoint(0, 0), size());
    // Only into room nothing else of the stage stands in; the panel a text lies on is no
    // neighbour.
    const auto free = [&](const QRect &grown) {
        if (!inside.contains(grown))
            return false;
        return std::none_of(placed_.begin(), placed_.end(), [&](const Placed &other) {
            if (&other == &placed || !other.widget || other.widget->isHidden())
                return false;
            const QRect beside = other.widget->geometry();
            return !beside.contains(box) && beside.intersects(grown);
        });
    };
    // Away from the side it is aligned to; where that side is taken, to whichever is free.
    const Qt::Alignment vertical = aligned & Qt::AlignVertical_Mask;
    for (const Qt::Alignment side :
         {aligned, Qt::AlignLeft | vertical, Qt::AlignRight | vertical}) {
        const QRect grown = grownBox(box, needed - room, side);
        if (free(grown))
            return grown;
    }
    return box;
}

void Stage::layoutWidget(Placed &placed)
{
    if (!placed.widget)
        return;
    const QRect geometry = grid_.widgetRect(placed.rect);
    placed.widget->setGeometry(geometry);
    // Before its first size the stage has no real scale yet: the first resize fits every text,
    // and a font fitted to no size would only be loaded and thrown away.
    if (!sized_)
        return;
    QSize room = geometry.size();
    // A label lays its text out inside its border and margins.
    if (const auto *label = qobject_cast<const QLabel *>(placed.widget.data())) {
        const int margin = label->margin();
        room = label->contentsRect().adjusted(margin, margin, -margin, -margin).size();
    }
    placed.fittedSize =
        fittedPixelSize(*placed.widget, stageFont(placed.font, grid_.pixelsPerTwip()), room, grid_);
    // A text longer than the layout's (a translation) may not fit even at the smallest size.
    const QRect grown = roomToGrow(placed, geometry);
    if (grown != geometry)
        placed.widget->setGeometry(grown);
}

int Stage::groupPixelSize(int group) const
{
    int size = std::numeric_limits<int>::max();
    for (const Placed &placed : placed_) {
        if (placed.group == group && placed.widget)
            size = std::min(size, placed.fittedSize);
    }
    return size;
}

void Stage::applyFont(const Placed &placed)
{
    if (!placed.widget || !sized_)
        return;
    QFont font = stageFont(placed.font, grid_.pixelsPerTwip());
    // Texts of one group (a table's heads, a scale's numbers) keep one size and one baseline.
    font.setPixelSize(placed.group == 0 ? placed.fittedSize : groupPixelSize(placed.group));
    // Arabic script is not slanted, and a slanted face seldom holds its letters: a text that
    // reads right to left keeps the upright face of its family.
    if (const auto *label = qobject_cast<const QLabel *>(placed.widget.data());
        label && font.italic() && label->text().isRightToLeft())
        font.setItalic(false);
    if (placed.widget->font() != font)
        placed.widget->setFont(font);
    if (auto *label = qobject_cast<StageLabel *>(placed.widget.data())) {
        // What is shown shortened is there whole for the pointer; the tip filter every placed
        // widget has shows it as plain text.
        const bool shortened = labelTextShortened(*label, grid_);
        label->setToolTip(shortened ? label->text() : QString());
    }
}

void Stage::refit(const QWidget *widget)
{
    const auto found = std::find_if(placed_.begin(), placed_.end(), [widget](const Placed &placed) {
        return placed.widget == widget;
    });
    if (found == placed_.end())
        return;
    layoutWidget(*found);
    for (const Placed &placed : placed_) {
        if (&placed == &*found || (found->group != 0 && placed.group == found->group))
            applyFont(placed);
    }
}

void Stage::replace(const QWidget *widget, const TwipRect &rect)
{
    const auto found = std::find_if(placed_.begin(), placed_.end(), [widget](const Placed &placed) {
        return placed.widget == widget;
    });
    // The movable texts are placed again on every change of a frame, most where they were.
    if (found == placed_.end() || found->rect.toRectF() == rect.toRectF())
        return;
    found->rect = rect;
    refit(widget);
}

void Stage::fitTogether(const QList<QWidget *> &widgets)
{
    const int group = ++lastGroup_;
    for (Placed &placed : placed_) {
        if (widgets.contains(placed.widget.data()))
            placed.group = group;
    }
    for (const Placed &placed : placed_) {
        if (placed.group == group)
            applyFont(placed);
    }
}

} // namespace quorvane

#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageText.h"
#include "runtime/canvas/StageTextBox.h"
#include "runtime/canvas/TextPlacement.h"

#include <QLineEdit>
#include <QPushButton>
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

// The largest size, up to the layout's, at which the widget's text fits its place; never below
// the smallest readable size. A figure that does not fit even then is shown shortened, whole in
// its tooltip.
int fittedPixelSize(const QWidget &widget, QFont font, QSize size, const PixelGrid &grid)
{
    const auto fits = [&](const QFont &candidate) {
        if (const auto *label = qobject_cast<const StageLabel *>(&widget);
            label && !label->cells().empty())
            return cellsFit(*label, candidate, grid);
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            return labelFits(*label, candidate, size);
        if (const auto *box = qobject_cast<const QLineEdit *>(&widget))
            return boxFits(*box, candidate, size);
        return true;
    };
    while (font.pixelSize() > smallestTextPixels && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return std::max(font.pixelSize(), smallestTextPixels);
}

} // namespace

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

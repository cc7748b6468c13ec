/*
 * Builds a number line on a stage in the constructor (an axis, its ticks and right-aligned labels)
 * and keeps handles to them for showing and hiding later. The stage is the labels' parent and owns
 * them; labels_ only points at them.
 */
#include "runtime/stage/NumberLine.h"

#include "runtime/stage/ValueScale.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

namespace {
constexpr double tickHeight = 360;
constexpr int tickCount = 24;
constexpr int strayTick = 21;
} // namespace

NumberLine::NumberLine(Stage &stage, const NumberLineLayout &layout)
{
    const double y = layout.axisY;
    axis_ = stage.addLine(QStringLiteral("Line1"), {{1005, y}, {11005, y}, colours::black, 4});
    for (int index = 0; index < tickCount; ++index) {
        const double x = scaleTickX(index);
        // Tick 21 is a level dash from x 10500 to 10560 at a fixed height, whatever axisY is. It
        // still takes its place in ticks_ and is shown and hidden with the rest.
        const StageLine tick = index == strayTick
                                   ? StageLine{{10500, 10500}, {10560, 10500}, colours::black, 3}
                                   : StageLine{{x, y - tickHeight}, {x, y}, colours::black, 3};
        ticks_.push_back(stage.addLine(QStringLiteral("Line2"), index, tick));
    }
    for (const NumberLineLabel &number : layout.labels) {
        StageLabel *label = stage.addLabel(
            QStringLiteral("Label1(%1)").arg(number.index),
            {number.left, layout.labelTop, number.width, layout.labelHeight}, number.caption,
            layout.labelFont, QColor(), Qt::AlignRight | Qt::AlignTop);
        labels_.emplace_back(number.index, label);
    }
}

StageLabel *NumberLine::label(int index) const
{
    // The number is the layout's own index, not a position in the list; an unknown one throws.
    const auto found = std::find_if(labels_.begin(), labels_.end(),
                                    [index](const auto &entry) { return entry.first == index; });
    if (found == labels_.end())
        throw std::out_of_range("no number label " + std::to_string(index));
    return found->second;
}

void NumberLine::setTicksVisible(bool visible)
{
    // A LineRef holds a stage and a slot, so changing this copy changes the stage's line.
    for (LineRef tick : ticks_)
        tick.setVisible(visible);
}

void NumberLine::setLabelsVisible(bool visible)
{
    for (const auto &[index, label] : labels_)
        label->setVisible(visible);
}

} // namespace quorvane

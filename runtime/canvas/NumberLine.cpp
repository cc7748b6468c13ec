#include "runtime/canvas/NumberLine.h"

#include "runtime/canvas/TextPlacement.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace quorvane {

namespace {

constexpr double tickHeight = 360;
constexpr int strayTick = 21;
constexpr double labelWidth = 600;

// x of each tick, by index. Ticks 8 and 9 coincide, and so do 10 and 18; tick 21 is the short
// stray segment far below the axis. The layout has always been drawn this way.
constexpr std::array<double, 24> tickX = {7995, 4500,  4995,  3000, 4005,  1500, 3495, 2505,
                                          1995, 1995,  10005, 7500, 6000,  7005, 6495, 5505,
                                          9000, 11040, 10005, 8505, 10500, 0,    9495, 960};

// The tick a label's layout box was drawn for: the rightmost tick within the box (its text was
// set flush right), or else the tick nearest the box's right edge.
double tickUnder(const NumberLineLabel &number)
{
    const double right = number.left + number.width;
    std::optional<double> within;
    double nearest = tickX[0];
    for (std::size_t index = 0; index < tickX.size(); ++index) {
        if (int(index) == strayTick)
            continue;
        const double x = tickX[index];
        if (x >= number.left && x <= right && (!within || x > *within))
            within = x;
        if (std::abs(x - right) < std::abs(nearest - right))
            nearest = x;
    }
    return within.value_or(nearest);
}

} // namespace

NumberLine::NumberLine(Stage &stage, const NumberLineLayout &layout)
{
    const double y = layout.axisY;
    axis_ = stage.addLine(QStringLiteral("Line1"), {{1005, y}, {11005, y}, colours::black, 4});
    for (int index = 0; index < int(tickX.size()); ++index) {
        const double x = tickX[std::size_t(index)];
        const StageLine tick = index == strayTick
                                   ? StageLine{{10500, 10500}, {10560, 10500}, colours::black, 3}
                                   : StageLine{{x, y - tickHeight}, {x, y}, colours::black, 3};
        ticks_.push_back(stage.addLine(QStringLiteral("Line2"), index, tick));
    }
    // The ruler is read, not drawn on: nothing stands between its ticks.
    double first = tickX.back();
    double last = first;
    for (int index = 0; index < int(tickX.size()); ++index) {
        if (index != strayTick) {
            first = std::min(first, tickX[std::size_t(index)]);
            last = std::max(last, tickX[std::size_t(index)]);
        }
    }
    stage.texts().keepClear(ticks_.front(), {first, y - tickHeight, last - first, tickHeight});
    QList<QWidget *> shown;
    for (const NumberLineLabel &number : layout.labels) {
        const QString name =
            number.name.isEmpty() ? QStringLiteral("Label1(%1)").arg(number.index) : number.name;
        const TwipRect place{tickUnder(number) - labelWidth / 2, layout.labelTop, labelWidth,
                             layout.labelHeight};
        StageLabel *label = stage.addLabel(name, place, number.caption, layout.labelFont, QColor(),
                                           Qt::AlignHCenter | Qt::AlignTop);
        labels_.emplace_back(number.index, label);
        shown.append(label);
    }
    stage.fitTogether(shown);
}

StageLabel *NumberLine::label(int index) const
{
    const auto found = std::find_if(labels_.begin(), labels_.end(),
                                    [index](const auto &entry) { return entry.first == index; });
    if (found == labels_.end())
        throw std::out_of_range("no number label " + std::to_string(index));
    return found->second;
}

void NumberLine::setTicksVisible(bool visible)
{
    for (LineRef tick : ticks_)
        tick.setVisible(visible);
}

void NumberLine::setLabelsVisible(bool visible)
{
    for (const auto &[index, label] : labels_)
        label->setVisible(visible);
}

} // namespace quorvane

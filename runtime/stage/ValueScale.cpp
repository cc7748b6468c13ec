/*
 * Draws the value scale of a stage: title, axis, ticks and the row of numbers below them. Two
 * tables hold the positions by index, and addValueScale walks each of them once. The ticks are the
 * same for both ranges; only the captions and the boxes of two labels change when the scale runs
 * from -10 to 10. scaleTickX reads the table the ticks are drawn from, so a change there moves
 * both.
 */
#include "runtime/stage/ValueScale.h"

#include <array>

namespace quorvane {

namespace {

// x of each tick, by index. Ticks 8 and 9 coincide, and so do 10 and 18; tick 21 is a short
// stray segment far below the axis. The layout has always been drawn this way.
constexpr std::array<double, 24> tickX = {7995, 4500,  4995,  3000, 4005,  1500, 3495, 2505,
                                          1995, 1995,  10005, 7500, 6000,  7005, 6495, 5505,
                                          9000, 11040, 10005, 8505, 10500, 0,    9495, 960};

// Captions are right-aligned, so left plus width fixes where a number ends: label 1 ends at 1575,
// label 2 at 2055.
struct NumberLabel
{
    double left;
    double width;
};

constexpr std::array<NumberLabel, 21> numberLabels = {
    {{720, 255},  {1080, 495}, {1680, 375}, {2040, 495}, {2640, 375}, {3120, 375},  {3720, 375},
     {4200, 375}, {4680, 375}, {5280, 375}, {5760, 495}, {6240, 495}, {6840, 375},  {7320, 375},
     {7800, 375}, {8280, 375}, {8880, 375}, {9360, 375}, {9840, 375}, {10200, 495}, {10800, 495}}};

// Index 0 to 20 maps to -10 to 10: 3 gives "-7", and 15 gives " 5", the one caption with a leading
// space.
QString minusTenToTenCaption(int index)
{
    const int value = index - 10;
    if (value == 5)
        return QStringLiteral(" 5");
    return QString::number(value);
}

} // namespace

void addValueScale(Stage &stage, ScaleRange range)
{
    const FontSpec numbers = headingFont();
    stage.addLabel(QStringLiteral("Label7"), {4320, 7320, 3855, 375},
                   QStringLiteral("Relative Value Scale"), headingFont(), QColor(),
                   Qt::AlignHCenter | Qt::AlignTop);
    stage.addLine(QStringLiteral("Line1"), {{1005, 6600}, {11005, 6600}, colours::black, 4});
    for (int index = 0; index < int(tickX.size()); ++index) {
        // Tick 21 has fixed ends, so its 0 in tickX is a placeholder that is not drawn.
        const StageLine tick =
            index == 21 ? StageLine{{10500, 10500}, {10560, 10500}, colours::black, 3}
                        : StageLine{{tickX[index], 6240}, {tickX[index], 6600}, colours::black, 3};
        stage.addLine(QStringLiteral("Line2"), index, tick);
    }
    const auto alignment = Qt::AlignRight | Qt::AlignTop;
    for (int index = 0; index < int(numberLabels.size()); ++index) {
        const NumberLabel place = numberLabels[index];
        if (range == ScaleRange::ZeroToTwenty) {
            stage.addLabel(QStringLiteral("Label1(%1)").arg(index),
                           {place.left, 6840, place.width, 495}, QString::number(index), numbers,
                           QColor(), alignment);
        } else if (index == 0) {
            // Label3 takes the place of Label1(0), which does not exist in this range. Its box is
            // 495 wide instead of 255, as "-10" is longer than "0".
            stage.addLabel(QStringLiteral("Label3"), {720, 6840, 495, 495}, QStringLiteral("-10"),
                           numbers, QColor(), alignment);
        } else {
            // Index 10 is now a lone "0" where the other range has "10", so its box ends at 6135
            // instead of 6255, nearer the tick at 6000.
            const TwipRect rect = index == 10 ? TwipRect{5880, 6840, 255, 495}
                                              : TwipRect{place.left, 6840, place.width, 495};
            stage.addLabel(QStringLiteral("Label1(%1)").arg(index), rect,
                           minusTenToTenCaption(index), numbers, QColor(), alignment);
        }
    }
}

double scaleTickX(int index)
{
    // at() throws std::out_of_range from 24 up, and for negative indices too, which the cast turns
    // into huge values. Index 21 returns the placeholder 0.
    return tickX.at(std::size_t(index));
}

} // namespace quorvane

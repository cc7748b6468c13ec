#include "runtime/stage/ValueScale.h"

#include <QList>
#include <array>

namespace quorvane {

namespace {

// x of each tick, by index. Ticks 8 and 9 coincide, and so do 10 and 18; tick 21 is a short
// stray segment far below the axis. The layout has always been drawn this way.
constexpr std::array<double, 24> tickX = {7995, 4500,  4995,  3000, 4005,  1500, 3495, 2505,
                                          1995, 1995,  10005, 7500, 6000,  7005, 6495, 5505,
                                          9000, 11040, 10005, 8505, 10500, 0,    9495, 960};

// x of the tick each number stands under: the distinct ticks from left to right.
constexpr std::array<double, 21> valueTickX = {960,  1500, 1995, 2505, 3000,  3495,  4005,
                                               4500, 4995, 5505, 6000, 6495,  7005,  7500,
                                               7995, 8505, 9000, 9495, 10005, 10500, 11040};

// Each number is centred under its own tick, whatever the face's widths.
constexpr double numberWidth = 600;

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
        const StageLine tick =
            index == 21 ? StageLine{{10500, 10500}, {10560, 10500}, colours::black, 3}
                        : StageLine{{tickX[index], 6240}, {tickX[index], 6600}, colours::black, 3};
        stage.addLine(QStringLiteral("Line2"), index, tick);
    }
    QList<QWidget *> labels;
    for (int index = 0; index < int(valueTickX.size()); ++index) {
        const TwipRect place{valueTickX[index] - numberWidth / 2, 6840, numberWidth, 495};
        QString name = QStringLiteral("Label1(%1)").arg(index);
        QString caption = QString::number(index);
        if (range == ScaleRange::MinusTenToTen) {
            // This scale names its leftmost number Label3.
            name = index == 0 ? QStringLiteral("Label3") : name;
            caption = minusTenToTenCaption(index);
        }
        labels.append(stage.addLabel(name, place, caption, numbers, QColor(),
                                     Qt::AlignHCenter | Qt::AlignTop));
    }
    stage.fitTogether(labels);
}

} // namespace quorvane

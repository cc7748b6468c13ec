/*
 * Puts the scale's heading and its numbers on a stage. The 21 fixed boxes become the labels of one
 * layout, which is handed to NumberLine. The range changes only the captions and the leftmost
 * label's name, so box 10 reads 10 in one range and 0 in the other.
 */
#include "runtime/canvas/ValueScale.h"

#include "runtime/canvas/NumberLine.h"

#include <QCoreApplication>
#include <QList>
#include <array>

namespace quorvane {

namespace {

// Where the layout boxes of the scale's numbers stand; each ends at its tick.
struct NumberBox
{
    double left;
    double width;
};
constexpr std::array<NumberBox, 21> numberBoxes = {
    {{720, 255},  {1080, 495}, {1680, 375}, {2040, 495}, {2640, 375}, {3120, 375},  {3720, 375},
     {4200, 375}, {4680, 375}, {5280, 375}, {5760, 495}, {6240, 495}, {6840, 375},  {7320, 375},
     {7800, 375}, {8280, 375}, {8880, 375}, {9360, 375}, {9840, 375}, {10200, 495}, {10800, 495}}};

// Shifts the box index down by ten: index 0 gives -10, 10 gives 0 and 20 gives 10. Index 15 is the
// one caption with a leading space.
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
    stage.addLabel(QStringLiteral("Label7"), {4320, 7320, 3855, 375},
                   QCoreApplication::translate("ValueScale", "Relative Value Scale"), headingFont(),
                   QColor(), Qt::AlignHCenter | Qt::AlignTop);
    NumberLineLayout layout{6600, 6840, 495, headingFont(), {}};
    for (int index = 0; index < int(numberBoxes.size()); ++index) {
        const NumberBox box = numberBoxes[std::size_t(index)];
        if (range == ScaleRange::ZeroToTwenty) {
            // The index is the caption here, so no conversion is needed.
            layout.labels.push_back({index, box.left, box.width, QString::number(index)});
        } else {
            // This scale names its leftmost number Label3.
            layout.labels.push_back({index, box.left, box.width, minusTenToTenCaption(index),
                                     index == 0 ? QStringLiteral("Label3") : QString()});
        }
    }
    NumberLine(stage, layout);
}

} // namespace quorvane

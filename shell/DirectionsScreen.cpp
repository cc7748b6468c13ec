/*
 * Builds two screens of instructions, one for the self tests and one for the Vector Lab. Both
 * follow one pattern: a centred heading, one label with all the numbered paragraphs, and an exit
 * menu. The paragraphs are translated one by one and joined with blank lines.
 */
#include "shell/DirectionsScreen.h"

namespace quorvane {

namespace {

// A free function has no tr() of its own, so it borrows the class's, which files these texts under
// the DirectionsScreen context.
QString directions()
{
    const QString gap = QStringLiteral("\r\n\r\n");
    return DirectionsScreen::tr(
               "1. Calculate or construct a graphic solution to the vector problem.") +
           gap +
           DirectionsScreen::tr(
               "2. Put the value of the resultant vector magnitude and the value of the "
               "resultant angle in the space provided to determine your ability to "
               "solve this problem.") +
           gap +
           DirectionsScreen::tr(
               "3. The system will provide the correct answers and measure your degree "
               "of accuracy.");
}

} // namespace

// Just large enough to show the directions whole: it opens restored at this size.
DirectionsScreen::DirectionsScreen(QWidget *parent)
    : ShellScreen(QStringLiteral("frmDirect1"), QStringLiteral("Directions"), {10740, 5700},
                  colours::lightYellow, parent)
{
    stage().addLabel(QStringLiteral("Label1"), {5280, 360, 3255, 495}, tr("Directions"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);
    // The text ends at 2640 + 8055 = 10695 across and 1560 + 4095 = 5655 down, 45 units inside the
    // 10740 by 5700 window, so longer text needs a larger window as well.
    stage().addLabel(QStringLiteral("Label2"), {2640, 1560, 8055, 4095}, directions(),
                     {QStringLiteral("MS Sans Serif"), 12, true, false, false});
    addExitMenu();
}

// Static, so the text can be had without opening a window.
QString LabDirectionsScreen::directions()
{
    const QString gap = QStringLiteral("\n\n");
    return tr("1. Drag a pink head to turn and stretch a vector. Drag a shaft to move "
              "the vectors. Hold Shift for fine steps. Tab selects a vector; the "
              "arrow keys turn it and change its length.") +
           gap +
           tr("2. Head to tail draws the red resultant from the first tail to the "
              "last head. Parallelogram puts two tails together and closes the "
              "figure. Tails together shows no sum.") +
           gap +
           tr("3. Type the selected vector's magnitude and direction, or its x and y, "
              "and press Enter. Tick Negative to subtract it.") +
           gap +
           tr("4. Challenge: Green is fixed. Change the other vectors until the red "
              "resultant meets the grey target. Reset starts again.");
}

LabDirectionsScreen::LabDirectionsScreen(QWidget *parent)
    : ShellScreen(QStringLiteral("frmLabDirections"), QStringLiteral("Vector Lab Directions"),
                  {10740, 7500}, colours::lightYellow, parent)
{
    // Centred on the window: 3240 + 4260 / 2 = 5370, half of 10740.
    stage().addLabel(QStringLiteral("Label1"), {3240, 360, 4260, 495}, tr("Vector Lab Directions"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);
    stage().addLabel(QStringLiteral("Label2"), {960, 1260, 8820, 5880}, directions(),
                     {QStringLiteral("MS Sans Serif"), 12, true, false, false});
    addExitMenu();
}

} // namespace quorvane

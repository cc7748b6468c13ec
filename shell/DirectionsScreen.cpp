#include "shell/DirectionsScreen.h"

namespace quorvane {

namespace {

QString directions()
{
    const QString gap = QStringLiteral("\r\n\r\n");
    return QStringLiteral("1. Calculate or construct a graphic solution to the vector problem.") +
           gap +
           QStringLiteral("2. Put the value of the resultant vector magnitude and the value of the "
                          "resultant angle in the space provided to determine your ability to "
                          "solve this problem.") +
           gap +
           QStringLiteral("3. The system will provide the correct answers and measure your degree "
                          "of accuracy.");
}

} // namespace

// Just large enough to show the directions whole: it opens restored at this size.
DirectionsScreen::DirectionsScreen(QWidget *parent)
    : ShellScreen(QStringLiteral("frmDirect1"), QStringLiteral("Directions"), {10740, 5700},
                  colours::lightYellow, parent)
{
    stage().addLabel(QStringLiteral("Label1"), {5280, 360, 3255, 495}, QStringLiteral("Directions"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);
    stage().addLabel(QStringLiteral("Label2"), {2640, 1560, 8055, 4095}, directions(),
                     {QStringLiteral("MS Sans Serif"), 12, true, false, false});
    addExitMenu();
}

} // namespace quorvane

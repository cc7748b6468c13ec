#include "shell/ChildFrame.h"

namespace quorvane {

ChildFrame childFrame(const QString &window)
{
    using Buttons = ChildFrame::Buttons;
    if (window == QStringLiteral("frmAbout"))
        return {false, Buttons::None, true};
    // Minimised over a maximised self test, the directions could not be brought back.
    if (window == QStringLiteral("frmDirect1") || window == QStringLiteral("frmLabDirections"))
        return {false, Buttons::CloseOnly, false};
    if (window == QStringLiteral("frmIntro1"))
        return {false, Buttons::All, false};
    if (window == QStringLiteral("frmIntro"))
        return {false, Buttons::None, false};
    if (window == QStringLiteral("frmhelp"))
        return {true, Buttons::All, false};
    // The welcome screen and the vector lessons and tests.
    return {true, Buttons::None, false};
}

Qt::WindowFlags frameFlags(const ChildFrame &frame)
{
    switch (frame.buttons) {
    case ChildFrame::Buttons::All:
        return Qt::SubWindow;
    case ChildFrame::Buttons::CloseOnly:
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    case ChildFrame::Buttons::None:
        break;
    }
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace quorvane

#include "shell/ChildFrame.h"

namespace quorvane {

ChildFrame childFrame(const QString &window)
{
    if (window == QStringLiteral("frmAbout"))
        return {false, false, true};
    if (window == QStringLiteral("frmDirect1") || window == QStringLiteral("frmIntro1"))
        return {false, true, false};
    if (window == QStringLiteral("frmIntro"))
        return {false, false, false};
    if (window == QStringLiteral("frmhelp"))
        return {true, true, false};
    // The welcome screen and the vector lessons and tests.
    return {true, false, false};
}

Qt::WindowFlags frameFlags(const ChildFrame &frame)
{
    if (frame.closeBox)
        return Qt::SubWindow;
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace quorvane

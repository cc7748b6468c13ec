/*
 * Turns a child window's choice of buttons into the Qt flags for its frame.
 */
#include "shell/ChildFrame.h"

namespace quorvane {

Qt::WindowFlags frameFlags(const ChildFrame &frame)
{
    switch (frame.buttons) {
    case ChildFrame::Buttons::All:
        return Qt::SubWindow;
    case ChildFrame::Buttons::CloseOnly:
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    // Leaves the switch for the caption-only flags below.
    case ChildFrame::Buttons::None:
        break;
    }
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace quorvane

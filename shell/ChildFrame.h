#pragma once

#include <QString>
#include <Qt>

namespace quorvane {

// How a child window of the main window opens and which frame it gets.
struct ChildFrame
{
    bool maximised = true;
    // The ordinary frame: close box, window menu, minimise and maximise buttons. Without it the
    // window has a caption only and is left through its own "Exit" or OK.
    bool closeBox = false;
    // A fixed dialog frame that cannot be resized.
    bool fixedSize = false;
};

ChildFrame childFrame(const QString &window);

Qt::WindowFlags frameFlags(const ChildFrame &frame);

} // namespace quorvane

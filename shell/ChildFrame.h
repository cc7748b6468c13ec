#pragma once

#include <Qt>

namespace quorvane {

// How a child window of the main window opens and which frame it gets.
struct ChildFrame
{
    enum class Buttons
    {
        // A caption only: the window is left through its own "Exit" or OK.
        None,
        // A close box and nothing else, for a window that must never be minimised out of reach.
        CloseOnly,
        // The ordinary frame: close box, window menu, minimise and maximise buttons.
        All
    };
    bool maximised = true;
    Buttons buttons = Buttons::None;
    // A fixed dialog frame that cannot be resized.
    bool fixedSize = false;
};

Qt::WindowFlags frameFlags(const ChildFrame &frame);

} // namespace quorvane

#pragma once

class QWidget;

namespace quorvane {

// The control a student begins a window with, which takes the keyboard focus when the window
// opens: its first button in tab order that can be pressed now (Start, New Problem, OK), or else
// its first control that takes the focus at all; nullptr for a window without either.
QWidget *firstControl(const QWidget &window);

} // namespace quorvane

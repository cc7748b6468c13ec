#pragma once

class QWidget;

namespace quorvane {

// A widget's tooltip shown as plain text. Qt reads a tooltip that looks like markup as rich
// text, and a tooltip here repeats what a student typed or what a data file holds: markup there
// (an image of a device or a pipe) would stall or exhaust the program. The widget's toolTip()
// keeps the text as it is; only the shown tip is escaped. Installing it twice does no harm.
void keepToolTipPlain(QWidget &widget);

} // namespace quorvane

#pragma once

#include "runtime/canvas/Stage.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace quorvane::testing {

// Whether a drawn line, as its pixels lie (its width and any dark edge round it), enters `box`.
// Walked a pixel at a time, so it does not share the placement's own arithmetic.
bool lineEnters(const Stage &stage, const StageLine &line, const QRect &box);

// A text, table, heading, caption, button or box: a widget with words, a face or a picture on it.
bool isReadable(const QWidget *widget);

// What lies outside the stage's drawing, named, in pixels: every shown table, heading, caption,
// button and box (the movable texts aside), and the value scale's ruler from its first tick to
// its last.
std::vector<std::pair<QString, QRect>> outsideTheDrawing(Stage &stage);

// Each thing outside the drawing that the student's shown answer runs over, but for those the red
// resultant runs over as well.
QStringList answerOutsideTheDrawing(Stage &stage);

} // namespace quorvane::testing

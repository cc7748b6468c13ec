#pragma once

#include <QString>

namespace quorvane {

// A file or folder as it is named among the words of a message: with the system's separators and,
// where the program's language reads right to left, inside a left-to-right isolate, so that its
// slashes and its extension stay where they are written instead of following the words around them.
QString ShownPath(const QString &path);

} // namespace quorvane

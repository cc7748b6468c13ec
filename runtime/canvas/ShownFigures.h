#pragma once

#include "runtime/core/NumberRules.h"

#include <QString>

namespace quorvane {

// A figure the stage writes with a full stop, as the language shows it among its words: its
// decimal separator, and kept left to right as a whole in a right-to-left language.
QString ShownFigure(const QString &figure, const NumberConvention &convention);

} // namespace quorvane

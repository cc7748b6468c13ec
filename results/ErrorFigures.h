#pragma once

#include "runtime/core/NumberRules.h"

#include <QString>
#include <optional>

namespace quorvane {

// "> 1000 %" or "< -1000 %" for an error beyond the shown limit; nothing within it.
std::optional<QString> BeyondErrorLimit(double error);

// An error as a table shows it, without its percent sign, in the student's convention; "–" for
// none.
QString ShownPercent(const std::optional<double> &value, const NumberConvention &numbers = {});

// The same with its percent sign, for a sentence.
QString ShownPercentWithSign(const std::optional<double> &value,
                             const NumberConvention &numbers = {});

// A stored error as the table of attempts shows it: a figure beyond the limit as beyond it, any
// other text as it is, with the convention's separator.
QString ShownStoredError(const QString &stored, const NumberConvention &numbers = {});

} // namespace quorvane

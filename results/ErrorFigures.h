#pragma once

#include <QString>
#include <optional>

namespace quorvane {

// Errors further out than this are shown only as beyond it: the figure of a wild answer is all
// digits and would crowd out the rest.
constexpr double shownErrorLimit = 1000;

// "> 1000 %" or "< -1000 %" for an error beyond the shown limit; nothing within it.
std::optional<QString> BeyondErrorLimit(double error);

// An error as a table shows it, without its percent sign; "–" for none.
QString ShownPercent(const std::optional<double> &value);

// The same with its percent sign, for a sentence.
QString ShownPercentWithSign(const std::optional<double> &value);

// A stored error as the table of attempts shows it: a figure beyond the limit as beyond it, any
// other text as it is.
QString ShownStoredError(const QString &stored);

} // namespace quorvane

#pragma once

#include <QString>

namespace quorvane {

// How every number is shown: one leading space when not negative, "-" otherwise, at most 15
// significant digits, no zero before the decimal point, no exponent. 0.5 -> " .5", -2 -> "-2".
QString NumberText(double value);

// How every typed number is read: blanks skipped anywhere, optional sign, digits with one
// decimal point, optional E/D exponent, or &H / &O prefixes; 0 when no number starts the text.
double TextValue(const QString &text);

} // namespace quorvane

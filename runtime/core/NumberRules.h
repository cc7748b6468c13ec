#pragma once

#include <QString>

namespace quorvane {

// How every number is shown: one leading space when not negative, "-" otherwise, at most 15
// significant digits, no zero before the decimal point, no exponent. 0.5 -> " .5", -2 -> "-2".
QString NumberText(double value);

// A percent error further out than this is shown only as beyond it: the figure of a wild answer
// is all digits and would crowd out everything beside it.
inline constexpr double shownErrorLimit = 1000;

// A percent error as it is shown beside an answer: NumberText within the limit, "> 1000" or
// "< -1000" beyond it.
QString ErrorText(double percent);

// How every typed number is read: blanks skipped anywhere, optional sign, digits with one
// decimal point, optional E/D exponent, or &H / &O prefixes; 0 when no number starts the text.
double TextValue(const QString &text);

// An answer cut down (never rounded) to `decimals` places, as answers are shown: 4.998 with
// one place is 4.9. A value that has no more places than that is kept as it is, so an answer
// cut to tenths and then to hundredths stays the same (4.1 * 100 is 409.99999999999994).
double CutDown(double value, int decimals);

} // namespace quorvane

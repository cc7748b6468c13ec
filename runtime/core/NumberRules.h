#pragma once

#include "runtime/core/NumberConvention.h"

#include <QString>
#include <variant>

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

// The convention of a language of the program ("en", "de", "pt_BR", "ar"...): its separator as
// Qt's locale gives it. A comma language refuses the full stop; any other refuses the comma, and
// one whose separator is neither (Arabic) reads the full stop too, as a Latin keyboard types it.
NumberConvention NumberConventionOf(const QString &language);

// A typed number read in `convention`, by the rules of TextValue with its separator; or, when
// those rules would cut it short at a separator of the other convention ("3,7" in English,
// "3.7" in German), why it is refused, to be shown to the student. In English every text that
// is not refused reads exactly as TextValue reads it.
std::variant<double, QString> ReadTypedNumber(const QString &text,
                                              const NumberConvention &convention);

// The value a typed number stands for in `convention`, by the rules of TextValue with its
// separator, refused or not: what a grader reads once the window has let the text through.
double TypedValue(const QString &text, const NumberConvention &convention);

// NumberText with the convention's separator: the same digits, cut and sign.
QString NumberText(double value, const NumberConvention &convention);
// ErrorText with the convention's separator.
QString ErrorText(double percent, const NumberConvention &convention);

// A figure as it is set among the words of the convention's language: as it stands in a left to
// right language; in a right to left one, inside a left-to-right isolate (U+2066 ... U+2069), so
// its sign, separator, degree mark and any arrow stay where they are written.
QString FigureText(const QString &figure, const NumberConvention &convention);

// A figure written with a full stop (as files keep it, as the stage's own figures are made), as
// the language shows it among its words: its decimal separator, kept whole left to right.
QString ShownFigure(const QString &figure, const NumberConvention &convention);

// An answer cut down (never rounded) to `decimals` places, as answers are shown: 4.998 with
// one place is 4.9. A value that has no more places than that is kept as it is, so an answer
// cut to tenths and then to hundredths stays the same (4.1 * 100 is 409.99999999999994).
double CutDown(double value, int decimals);

} // namespace quorvane

#pragma once

#include <QString>

namespace quorvane {

// How a language writes a decimal fraction, for the numbers a student types and reads.
struct NumberConvention
{
    // The separator numbers are shown with.
    QString decimal = QStringLiteral(".");
    // What a typed number may use for its decimal separator.
    QString decimalsRead = QStringLiteral(".");
    // The other convention's separator. A typed number that would stop at one of these with a
    // digit after it is refused rather than read as its whole part.
    QString refused = QStringLiteral(",");
    // Whether the language's text runs right to left, so that a figure set among its words
    // must be kept left to right as a whole ("-45°" must not read "45°-").
    bool rightToLeft = false;
};

} // namespace quorvane

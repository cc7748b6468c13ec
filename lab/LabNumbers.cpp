/*
 * Turns the lab's numbers into text by formatting them first and then swapping the decimal point
 * for the student's separator.
 */
#include "lab/LabNumbers.h"

#include "runtime/canvas/AngleArc.h"
#include "runtime/core/Geometry.h"

namespace quorvane {

namespace {

QString withSeparator(QString figure, const NumberConvention &numbers)
{
    if (numbers.decimal != QStringLiteral("."))
        figure.replace(QLatin1Char('.'), numbers.decimal);
    return figure;
}

} // namespace

QString LabDecimals(double value, const NumberConvention &numbers)
{
    return withSeparator(TwoDecimals(value), numbers);
}

QString LabDegrees(double degrees, const NumberConvention &numbers)
{
    // FigureText comes last, so it wraps the figure with its separator already in place.
    return FigureText(withSeparator(DegreesText(degrees), numbers), numbers);
}

} // namespace quorvane

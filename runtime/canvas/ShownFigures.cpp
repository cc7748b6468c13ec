/*
 * Swaps each full stop for the convention's decimal separator where that differs, then passes the
 * result to FigureText.
 */
#include "runtime/canvas/ShownFigures.h"

namespace quorvane {

QString ShownFigure(const QString &figure, const NumberConvention &convention)
{
    QString shown = figure;
    if (convention.decimal != QStringLiteral("."))
        shown.replace(QLatin1Char('.'), convention.decimal);
    return FigureText(shown, convention);
}

} // namespace quorvane

/*
 * Writes percent errors for display, replacing those beyond the limit in either direction with a
 * fixed text; an error exactly at the limit keeps its figure.
 */
#include "results/ErrorFigures.h"

namespace quorvane {

std::optional<QString> BeyondErrorLimit(double error)
{
    if (error > shownErrorLimit)
        return QStringLiteral("> 1000 %");
    if (error < -shownErrorLimit)
        return QStringLiteral("< -1000 %");
    return std::nullopt;
}

QString ShownPercent(const std::optional<double> &value, const NumberConvention &numbers)
{
    if (!value)
        return QStringLiteral("–");
    return ShownFigure(BeyondErrorLimit(*value).value_or(QString::number(*value, 'g', 6)), numbers);
}

QString ShownPercentWithSign(const std::optional<double> &value, const NumberConvention &numbers)
{
    // The text for a figure beyond the limit already ends in a percent sign, so none is added.
    if (!value || BeyondErrorLimit(*value))
        return ShownPercent(value, numbers);
    return ShownFigure(QString::number(*value, 'g', 6) + QStringLiteral(" %"), numbers);
}

QString ShownStoredError(const QString &stored, const NumberConvention &numbers)
{
    bool ok = false;
    const double error = stored.trimmed().toDouble(&ok);
    // Within the limit the stored text itself is kept, not a number formatted again.
    return ShownFigure(ok ? BeyondErrorLimit(error).value_or(stored) : stored, numbers);
}

} // namespace quorvane

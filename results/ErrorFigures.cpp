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

QString ShownPercent(const std::optional<double> &value)
{
    if (!value)
        return QStringLiteral("–");
    return BeyondErrorLimit(*value).value_or(QString::number(*value, 'g', 6));
}

QString ShownPercentWithSign(const std::optional<double> &value)
{
    return value && BeyondErrorLimit(*value) ? ShownPercent(value)
                                             : ShownPercent(value) + QStringLiteral(" %");
}

QString ShownStoredError(const QString &stored)
{
    bool ok = false;
    const double error = stored.trimmed().toDouble(&ok);
    return ok ? BeyondErrorLimit(error).value_or(stored) : stored;
}

} // namespace quorvane

/*
 * Finds the login name in the environment and turns a shown error into its size.
 */
#include "results/CheckRecord.h"

#include <cmath>
#include <optional>

namespace quorvane {

QString LoginName()
{
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

std::optional<double> AbsoluteError(const QString &shown)
{
    bool ok = false;
    const double value = shown.trimmed().toDouble(&ok);
    // Text such as "inf" or "nan" parses as a number, hence the second test.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::abs(value);
}

} // namespace quorvane

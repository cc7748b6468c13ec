#include "results/CheckRecord.h"

#include <QtGlobal>
#include <cmath>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif
#include <optional>

namespace quorvane {

QString LoginName()
{
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
#ifdef Q_OS_UNIX
    // A program started without a login shell's environment still runs as someone.
    if (const passwd *user = getpwuid(getuid()))
        return QString::fromLocal8Bit(user->pw_name);
#endif
    return {};
}

std::optional<double> AbsoluteError(const QString &shown)
{
    bool ok = false;
    const double value = shown.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::abs(value);
}

} // namespace quorvane

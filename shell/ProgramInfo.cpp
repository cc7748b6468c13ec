#include "shell/ProgramInfo.h"

#include <QCoreApplication>

namespace quorvane {

QString applicationTitle()
{
    return QStringLiteral("Quorvane");
}

void setApplicationTitle()
{
    // Only the application name: an explicit display name would be appended to every window
    // caption on some desktops ("License - Quorvane"), and the captions must stay as laid out.
    // The display name falls back to this name.
    QCoreApplication::setApplicationName(applicationTitle());
}

QString versionLine()
{
    return QCoreApplication::translate("ProgramInfo", "Version %1.%2.%3")
        .arg(QUORVANE_VERSION_MAJOR)
        .arg(QUORVANE_VERSION_MINOR)
        .arg(QUORVANE_VERSION_PATCH);
}

QString makerName()
{
    return QStringLiteral("Tolvenbrook");
}

QString makerAddress()
{
    return QString::fromUtf8(QUORVANE_MAKER_URL);
}

} // namespace quorvane

#include "runtime/stage/Services.h"

#include <QApplication>
#include <QDir>

namespace quorvane {

QString DataFilePath(const Services &services, const QString &name)
{
    return QDir(services.appFolder).filePath(name);
}

void ReloadAngleTable(Services &services)
{
    services.angles = LoadAngleTable(DataFilePath(services, QStringLiteral("angle2.dat")));
}

void SystemBeeper::beep()
{
    QApplication::beep();
}

} // namespace quorvane

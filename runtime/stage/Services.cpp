/*
 * Works out where the program's files lie and reloads the angle table. DataFilePath joins a name
 * to the shipped folder, and WritableFilePath builds on it to hand out the user's own copy.
 */
#include "runtime/stage/Services.h"

#include "runtime/core/DataFileError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvane {

ProgramFolders FindProgramFolders(const QString &executableFolder, const QString &userDataFolder)
{
    const QDir beside(executableFolder);
    // The angle table beside the executable marks a build folder, and both folders are then the
    // same. Otherwise /opt/q/bin gives /opt/q/share/quorvane.
    if (beside.exists(QStringLiteral("angle2.dat")))
        return {executableFolder, executableFolder};
    return {QDir::cleanPath(beside.filePath(QStringLiteral("../share/quorvane"))), userDataFolder};
}

QString DataFilePath(const Services &services, const QString &name)
{
    return QDir(services.appFolder).filePath(name);
}

QString WritableFilePath(const Services &services, const QString &name)
{
    if (services.userFolder.isEmpty() || QDir(services.userFolder) == QDir(services.appFolder))
        return DataFilePath(services, name);
    const QString own = QDir(services.userFolder).filePath(name);
    // A copy already there is not replaced, so what was written to it is kept.
    if (!QFileInfo::exists(own)) {
        const QString shipped = DataFilePath(services, name);
        // Checked from left to right: the folder is made only for a usable source, and must exist
        // before the copy.
        if (datafile::IsOrdinaryFile(shipped, datafile::largest::problemSets) &&
            QDir().mkpath(services.userFolder) && QFile::copy(shipped, own)) {
            // A copy keeps the shipped file's read-only mode; the user's own copy must be writable.
            QFile::setPermissions(own, QFile::permissions(own) | QFileDevice::WriteOwner |
                                           QFileDevice::ReadOwner);
        }
    }
    return own;
}

void ReloadAngleTable(Services &services)
{
    // The table is loaded in full before the assignment, so an exception leaves the old one in
    // place.
    services.angles = LoadAngleTable(DataFilePath(services, QStringLiteral("angle2.dat")));
}

void SystemBeeper::beep()
{
    QApplication::beep();
}

} // namespace quorvane

#include "runtime/program/Services.h"

#include "runtime/core/DataFileError.h"
#include "runtime/core/ShownPath.h"
#include "runtime/program/LanguageChoice.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace quorvane {

ProgramFolders FindProgramFolders(const QString &executableFolder, const QString &userDataFolder)
{
    const QDir bin(executableFolder);
    const QString data = QDir::cleanPath(bin.filePath(QStringLiteral("../share/quorvane")));
    const QString modules =
        QDir::cleanPath(bin.filePath(QStringLiteral(QUORVANE_MODULES_FROM_BIN)));
    // Only a program in the bin folder of a prefix that holds its data and its modules is
    // installed: a folder planted beside a portable copy must not move where its modules come
    // from.
    const bool installed = bin.dirName() == QStringLiteral("bin") && QFileInfo(data).isDir() &&
                           QFileInfo(modules).isDir();
    if (installed)
        return {data, userDataFolder, modules};
    return {executableFolder, executableFolder, executableFolder};
}

QString UserDataFolder()
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isAbsolutePath(dataHome))
        return own;
    // Qt takes the relative path as it stands, below whatever folder the program started in.
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share/") +
                           QDir(generic).relativeFilePath(own));
}

QString DataFilePath(const Services &services, const QString &name)
{
    return QDir(services.appFolder).filePath(name);
}

QString WritableFolder(const Services &services)
{
    if (services.userFolder.isEmpty() || QDir(services.userFolder) == QDir(services.appFolder))
        return services.appFolder;
    return services.userFolder;
}

namespace {

// Why `folder` cannot hold the user's files, or nothing when it can (made if it was missing).
QString FolderFault(const QString &folder)
{
    // The nearest part of the path that is there must be a folder (XDG_DATA_HOME=/dev/null).
    QString there = QDir::cleanPath(folder);
    while (!QFileInfo::exists(there) && QFileInfo(there).path() != there)
        there = QFileInfo(there).path();
    if (QFileInfo::exists(there) && !QFileInfo(there).isDir())
        return QCoreApplication::translate("Services", "%1 is not a folder").arg(ShownPath(there));
    std::error_code fault;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), fault);
    if (fault)
        return QString::fromLocal8Bit(fault.message());
    return {};
}

} // namespace

ProblemFiles ProblemSetFiles(const Services &services)
{
    const QString shipped = DataFilePath(services, QStringLiteral("good.dat"));
    const QString folder = WritableFolder(services);
    if (folder == services.appFolder)
        return {shipped, shipped};
    const QDir own(folder);
    // Written as good.dat is, under a name of its own: the user's good.dat is an earlier copy.
    return {shipped, own.filePath(QStringLiteral("recorded.dat")),
            own.filePath(QStringLiteral("good.dat"))};
}

QString RecordedProblemsPath(const Services &services)
{
    const QString path = ProblemSetFiles(services).own;
    const QString folder = WritableFolder(services);
    if (const QString fault = FolderFault(folder); !fault.isEmpty())
        throw DataFileError(
            datafile::FileName(path),
            QCoreApplication::translate("Services", "the file cannot be kept in %1 (%2).")
                .arg(ShownPath(folder), fault));
    return path;
}

QString WritableFilePath(const Services &services, const QString &name)
{
    const QString folder = WritableFolder(services);
    if (folder == services.appFolder)
        return DataFilePath(services, name);
    const QString own = QDir(folder).filePath(name);
    if (QFileInfo::exists(own))
        return own;
    const QString shipped = DataFilePath(services, name);
    if (!datafile::IsOrdinaryFile(shipped, datafile::largest::problemSets))
        return own;
    const auto refuse = [&](const QString &reason) {
        throw DataFileError(name, QCoreApplication::translate(
                                      "Services", "your own copy cannot be made in %1 (%2).")
                                      .arg(ShownPath(folder), reason));
    };
    if (const QString fault = FolderFault(folder); !fault.isEmpty())
        refuse(fault);
    QFile source(shipped);
    if (!source.copy(own)) {
        // A half-made copy would be taken for the user's own next time.
        QFile::remove(own);
        refuse(source.errorString());
    }
    // A copy keeps the shipped file's read-only mode; the user's own copy must be writable.
    QFile::setPermissions(own, QFile::permissions(own) | QFileDevice::WriteOwner |
                                   QFileDevice::ReadOwner);
    return own;
}

void RemoveLeftoverTemporaries(const Services &services)
{
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-unfinishedWriteAge);
    const QDir folder(WritableFolder(services));
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (datafile::IsUnfinishedWrite(entry.fileName()) && entry.isFile() && !entry.isSymLink() &&
            entry.lastModified() < oldest)
            QFile::remove(entry.filePath());
    }
}

void ReloadAngleTable(Services &services)
{
    services.angles = LoadAngleTable(DataFilePath(services, QStringLiteral("angle2.dat")));
}

QString StudentLanguage(const Services &services)
{
    return services.language ? services.language->current() : QStringLiteral("en");
}

NumberConvention StudentNumbers(const Services &services)
{
    return NumberConventionOf(StudentLanguage(services));
}

void SystemBeeper::beep()
{
    QApplication::beep();
}

} // namespace quorvane

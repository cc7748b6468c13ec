/*
 * Finds and starts the system information tool through a small interface, so the search itself
 * touches neither the registry nor the disk directly. StartSysInfo tries two registry places in
 * order and reports only success or failure. Off Windows the host implementation finds no value,
 * so the search ends in false.
 */
#include "shell/SystemInformation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace quorvane {

namespace {

class HostSystemInformation final : public SystemInformation
{
public:
    std::optional<QString> localMachineValue(const QString &key, const QString &name) const override
    {
#ifdef Q_OS_WIN
        const QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key,
                                 QSettings::NativeFormat);
        // A missing value must give nothing, not an empty string: StartSysInfo moves on to its
        // second place only when the first gives nothing.
        if (registry.status() != QSettings::NoError || !registry.contains(name))
            return std::nullopt;
        const QVariant value = registry.value(name);
        switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString().section(QChar(u'\0'), 0, 0);
        case QMetaType::Int:
        case QMetaType::UInt:
            return value.toString();
        default:
            return QString();
        }
#else
        Q_UNUSED(key);
        Q_UNUSED(name);
        return std::nullopt;
#endif
    }

    bool fileExists(const QString &path) const override
    {
        return QFileInfo(path).isFile();
    }

    bool start(const QString &program) override
    {
        // The program is passed apart from its empty argument list, so a path with spaces stays
        // whole.
        return !program.isEmpty() && QProcess::startDetached(program, {});
    }
};

} // namespace

std::unique_ptr<SystemInformation> makeHostSystemInformation()
{
    return std::make_unique<HostSystemInformation>();
}

bool StartSysInfo(SystemInformation &system)
{
    // A PATH value settles the matter: if that program will not start, the second place is not
    // tried.
    if (const auto path = system.localMachineValue(
            QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH")))
        return system.start(*path);
    if (const auto folder =
            system.localMachineValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                     QStringLiteral("MSINFO"))) {
        // This value is a folder, so C:\Tools becomes C:\Tools\MSINFO32.EXE.
        const QString program = *folder + QStringLiteral("\\MSINFO32.EXE");
        if (system.fileExists(program))
            return system.start(program);
    }
    return false;
}

QString systemInformationUnavailable()
{
    // A free function has no tr() of its own, so the translation context is named here.
    return QCoreApplication::translate("SystemInformation",
                                       "System Information Is Unavailable At This Time");
}

} // namespace quorvane

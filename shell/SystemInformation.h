#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace quorvane {

// What the About box needs of the system to start its information tool: two registry values
// under HKEY_LOCAL_MACHINE, whether a file exists, and starting a program.
class SystemInformation
{
public:
    virtual ~SystemInformation() = default;

    // The value as text (a string up to its first NUL, a 32-bit number in decimal, anything
    // else empty), or nothing when the key or the value cannot be read.
    virtual std::optional<QString> localMachineValue(const QString &key,
                                                     const QString &name) const = 0;
    virtual bool fileExists(const QString &path) const = 0;
    // Starts the program on its own, without a shell; false when it could not be started.
    virtual bool start(const QString &program) = 0;
};

// The system the program runs on. Without a registry (anywhere but Windows) no value is found.
std::unique_ptr<SystemInformation> makeHostSystemInformation();

// Starts the system information tool where the registry says it is. False when it is not
// registered, not there, or would not start; the caller tells the student.
bool StartSysInfo(SystemInformation &system);

// What the student is told when StartSysInfo fails.
QString systemInformationUnavailable();

} // namespace quorvane

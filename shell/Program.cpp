#include "shell/Program.h"

#include "runtime/program/WindowLook.h"
#include "shell/Artwork.h"
#include "shell/ProgramInfo.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <csignal>

namespace quorvane {

Program::Program(const ProgramFolders &folders)
    : modules_(folders.modules), services_{random_,
                                           beeper_,
                                           angles_,
                                           clock_,
                                           [this] { return modules_.makeClipPlayer(); },
                                           folders.data,
                                           folders.user},
      // Remembered beside agree.dat, in the user's own folder once installed.
      language_(QDir(WritableFolder(services_)).filePath(QStringLiteral("settings.ini")),
                LocaleVariables::ofThisProcess()),
      // Beside agree.dat and good.dat; opened when first needed, so start-up never waits for it.
      results_(modules_.openResults(WritableFilePath(services_, QStringLiteral("results.sqlite")))),
      startUp_(services_)
{
    services_.results = results_.get();
    // Before any window opens, so that each opens in the student's language.
    services_.language = &language_;
    language_.apply();
    // Queued, so an end decided before the event loop runs still ends it.
    QObject::connect(&startUp_, &StartUp::finished, qApp, &QCoreApplication::exit,
                     Qt::QueuedConnection);
}

void Program::begin()
{
    startUp_.begin();
}

void KeepRunningPastFileSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void SetUpApplication()
{
    installFontSubstitutions();
    // Every window, message boxes too, carries the program's icon.
    QApplication::setWindowIcon(QIcon(smallLogo()));
    setApplicationTitle();
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace quorvane

#include "results/ResultsBook.h"
#include "runtime/core/AngleTable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/RandomSource.h"
#include "runtime/stage/Narration.h"
#include "runtime/stage/Services.h"
#include "runtime/stage/WindowLook.h"
#include "shell/Artwork.h"
#include "shell/ProgramInfo.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quorvane::installFontSubstitutions();
    // Every window, message boxes too, carries the program's icon.
    QApplication::setWindowIcon(QIcon(quorvane::smallLogo()));
    quorvane::setApplicationTitle();
    // The program ends when start-up says so, not when a window happens to be the last one.
    QApplication::setQuitOnLastWindowClosed(false);

    quorvane::RealClock clock;
    quorvane::SystemBeeper beeper;
    quorvane::RandomSource random;
    quorvane::AngleTable angles;
    const quorvane::ProgramFolders folders = quorvane::FindProgramFolders(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    quorvane::Services services{
        random, beeper, angles, clock, quorvane::makeSoundEffectPlayer, folders.data, folders.user};
    // Beside agree.dat and good.dat; opened when first needed, so start-up never waits for it.
    quorvane::ResultsBook results(
        quorvane::WritableFilePath(services, QStringLiteral("results.sqlite")));
    services.results = &results;

    quorvane::StartUp startUp(services);
    // Queued, so an end decided before the event loop runs still ends it.
    QObject::connect(&startUp, &quorvane::StartUp::finished, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    startUp.begin();
    return QApplication::exec();
}

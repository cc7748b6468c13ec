/*
 * Sets up the process and Qt, then runs the program under the event loop.
 */
#include "shell/Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    quorvane::KeepRunningPastFileSizeLimit();
    QApplication app(argc, argv);
    quorvane::SetUpApplication();
    // Declared after app, so it is destroyed first, while the QApplication still exists.
    quorvane::Program program(quorvane::FindProgramFolders(QCoreApplication::applicationDirPath(),
                                                           quorvane::UserDataFolder()));
    program.begin();
    return QApplication::exec();
}

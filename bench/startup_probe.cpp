// The program's start-up as main() does it, linked as the program is, timed to the first paint
// of its main window. window_bench launches it with a data folder (terms accepted) and the
// launch time (nanoseconds on the monotonic clock). It prints, a line each, the milliseconds from
// launch to that paint and the resident memory then, in KiB; the same for the first paint of the
// welcome screen that follows; and the Qt libraries the process had loaded by then.
#include "FirstPaint.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// The Qt libraries mapped into this process, by module name ("Core", "Widgets"), sorted.
QString loadedQtLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    QSet<QString> names;
    const QRegularExpression library(QStringLiteral("libQt6(\\w+)\\.so"));
    for (auto match = library.globalMatch(QString::fromLocal8Bit(maps.readAll())); match.hasNext();)
        names.insert(match.next().captured(1));
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted.join(QLatin1Char(','));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    quorvane::SetUpApplication();
    const QString folder = arguments[1];
    quorvane::Program program({folder, folder, QCoreApplication::applicationDirPath()});
    const PaintWatch mainWindow(firstPaintOf([&] { return program.startUp().mainWindow(); }),
                                [] {});
    const PaintWatch welcome(firstPaintInside(QStringLiteral("frmWelcome")));
    program.begin();
    if (program.startUp().outcome() != quorvane::StartUp::Outcome::Running)
        return 1;
    QApplication::exec();
    mainWindow.print(arguments[2].toLongLong());
    welcome.print(arguments[2].toLongLong());
    std::printf("%s\n", qPrintable(loadedQtLibraries()));
    return 0;
}

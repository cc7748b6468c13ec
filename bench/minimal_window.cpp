// The yardsticks for the program's start-up: a minimal Qt Widgets program that shows a main
// window maximised, as the program shows its own, either empty or with a one-item menu bar (the
// least a window can show that needs the system's fonts). window_bench launches it with the
// launch time (nanoseconds on the monotonic clock) as its argument, and "--menu" before it for
// the menu bar; it prints the milliseconds from launch to the window's first paint and its
// resident memory then, in KiB.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool menu = arguments.size() == 3 && arguments[1] == QLatin1String("--menu");
    if (arguments.size() != (menu ? 3 : 2))
        return 2;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    if (menu)
        window.menuBar()->addMenu(QStringLiteral("&File"));
    const PaintWatch watch(firstPaintOf([&] { return &window; }));
    window.showMaximized();
    QApplication::exec();
    watch.print(arguments.last().toLongLong());
    return 0;
}

// The yardstick for the program's start-up: a minimal Qt Widgets program that shows an empty
// main window maximised, as the program shows its own. window_bench launches it with the launch
// time (nanoseconds on the monotonic clock) as its argument; it prints the milliseconds from
// launch to the window's first paint and its resident memory then, in KiB.
#include "ResidentMemory.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

std::int64_t monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(QWidget &window) : window_(window) {}
    std::int64_t paintedAt = 0;
    long resident = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(object);
        if (event->type() == QEvent::Paint && paintedAt == 0 && widget &&
            widget->window() == &window_) {
            paintedAt = -1;
            // Once this paint and the ones queued with it are done.
            QTimer::singleShot(0, qApp, [this] {
                paintedAt = monotonicNanos();
                resident = residentKiB();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget &window_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const std::int64_t launchedAt = std::atoll(argv[1]);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    FirstPaint watch(window);
    app.installEventFilter(&watch);
    window.showMaximized();
    QApplication::exec();
    std::printf("%.3f %ld\n", double(watch.paintedAt - launchedAt) / 1e6, watch.resident);
    return 0;
}

#pragma once

#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <ctime>
#include <functional>

// Nanoseconds on the system-wide monotonic clock, comparable between processes.
inline std::int64_t monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Watches the application for the first paint of a window, and ends the event loop once that
// paint and the ones queued with it are done, noting the time and the resident memory then.
// The start-up benchmarks print, for a launch time given on their command line, the
// milliseconds from launch to that moment and the memory in KiB.
class FirstPaint final : public QObject
{
public:
    // `window` is asked at each paint, so it may be made after the watch starts.
    explicit FirstPaint(std::function<const QWidget *()> window) : window_(std::move(window))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    std::int64_t paintedAt() const { return paintedAt_; }
    long residentKiB() const { return resident_; }
    void print(std::int64_t launchedAt) const
    {
        std::printf("%.3f %ld\n", double(paintedAt_ - launchedAt) / 1e6, resident_);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(object);
        if (event->type() == QEvent::Paint && !seen_ && widget && window_() &&
            widget->window() == window_()) {
            seen_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [this] {
                paintedAt_ = monotonicNanos();
                resident_ = ::residentKiB();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    std::function<const QWidget *()> window_;
    bool seen_ = false;
    std::int64_t paintedAt_ = 0;
    long resident_ = 0;
};

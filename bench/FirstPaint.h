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

// Watches the application for the first event that paints something wanted, and once that event
// and what it paints are done, notes the time and the resident memory and calls `then` (by
// default: ends the event loop). The start-up benchmarks print, for a launch time given on their
// command line, the milliseconds from launch to that moment and the memory in KiB.
class PaintWatch final : public QObject
{
public:
    using Wanted = std::function<bool(QObject *, QEvent *)>;

    explicit PaintWatch(Wanted wanted, std::function<void()> then = &QCoreApplication::quit)
        : wanted_(std::move(wanted)), then_(std::move(then))
    {
        // An application filter sees each event before the receiver's own filters, so the time
        // is taken before anything the program itself queues behind the paint.
        QCoreApplication::instance()->installEventFilter(this);
    }

    void print(std::int64_t launchedAt) const
    {
        std::printf("%.3f %ld\n", double(paintedAt_ - launchedAt) / 1e6, resident_);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!waiting_ && paintedAt_ == 0 && wanted_(object, event)) {
            waiting_ = true;
            QTimer::singleShot(0, this, [this] {
                paintedAt_ = monotonicNanos();
                resident_ = ::residentKiB();
                then_();
            });
        }
        return false;
    }

private:
    Wanted wanted_;
    std::function<void()> then_;
    bool waiting_ = false;
    std::int64_t paintedAt_ = 0;
    long resident_ = 0;
};

// The first paint of anything in a top-level window: the window's first frame.
inline PaintWatch::Wanted firstPaintOf(std::function<const QWidget *()> window)
{
    return [window = std::move(window)](QObject *object, QEvent *event) {
        const auto *widget = qobject_cast<QWidget *>(object);
        return event->type() == QEvent::Paint && widget && window() && widget->window() == window();
    };
}

// The first paint of the widget of this name, or of anything inside it.
inline PaintWatch::Wanted firstPaintInside(const QString &name)
{
    return [name](QObject *object, QEvent *event) {
        if (event->type() != QEvent::Paint)
            return false;
        for (const auto *widget = qobject_cast<QWidget *>(object); widget;
             widget = widget->parentWidget()) {
            if (widget->objectName() == name)
                return true;
        }
        return false;
    };
}

/*
 * Gives a window that leaves the maximised state a smaller, centred place when its restored size
 * would still fill the screen. An event filter watches for the state change and tries at once; if
 * the window is not yet screen-sized, restoring_ carries the attempt over to the next resize.
 */
#include "shell/RestorePlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace quorvane {

QRect restoredPlace(const QRect &available)
{
    // An available area of 1920 by 1040 at the origin gives 1536 by 832, placed at (192, 104).
    QRect place(QPoint(), available.size() * 0.8);
    place.moveCenter(available.center());
    return place;
}

RestorePlacement::RestorePlacement(QWidget *window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool RestorePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        const bool normal = !(window_->windowState() &
                              (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        if (event->type() == QEvent::WindowStateChange) {
            const auto *change = static_cast<const QWindowStateChangeEvent *>(event);
            // The window manager may size the window only after it has changed its state: then
            // the first resize that follows is the restore.
            restoring_ = normal && (change->oldState() & Qt::WindowMaximized);
            if (restoring_ && placeIfScreenSized())
                restoring_ = false;
        } else if (event->type() == QEvent::Resize && restoring_) {
            // Cleared before placing, so the resize that setGeometry() causes is not taken for
            // another restore.
            restoring_ = false;
            if (normal)
                placeIfScreenSized();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool RestorePlacement::placeIfScreenSized()
{
    const QScreen *screen = window_->screen();
    if (!screen)
        return false;
    const QRect available = screen->availableGeometry();
    // Reaching the available size in one direction is enough to be placed anew.
    if (window_->width() < available.width() && window_->height() < available.height())
        return false;
    window_->setGeometry(restoredPlace(available));
    return true;
}

} // namespace quorvane

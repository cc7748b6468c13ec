#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace quorvane {

// The size and place a maximised window comes back to when restored: centred on the screen's
// free area, with room round it for its frame and title bar.
QRect restoredPlace(const QRect &available);

// Watches a top-level window that opens maximised at the screen's full size (so it fills the
// screen even where no window manager maximises it). When a window manager restores it, it would
// come back screen-sized with its title bar off the screen; it is put in a sensible place instead.
class RestorePlacement final : public QObject
{
public:
    explicit RestorePlacement(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether it had to be placed.
    bool placeIfScreenSized();

    QWidget *window_;
    bool restoring_ = false;
};

} // namespace quorvane

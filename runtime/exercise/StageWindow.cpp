/*
 * Builds the common body of a lesson or test window and gives its runs their waits, clips and
 * arrows. The constructor stacks the stage over the caption bar and ties the narrator to that bar.
 * Pauses and clip waits both go through state_.waitSeconds and the one pacing_ chain. Arrows are
 * pairs of lines, added and found again by their indexes in the stage's Line3 family.
 */
#include "runtime/exercise/StageWindow.h"

#include "runtime/exercise/CaptionBar.h"

#include <QAction>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace quorvane {

StageLine arrowLine(const QColor &colour, Qt::PenStyle style)
{
    return {{0, 0}, {0, 0}, colour, 4, style, false};
}

StageWindow::StageWindow(Services &services, const QString &name, const QString &caption,
                         QSizeF designTwips, QWidget *parent)
    : ChildWindow(name, caption, parent), services_(services),
      narrator_(services.clock, services.makePlayer(), services.appFolder), pacing_(services.clock)
{
    QPalette windowLook = palette();
    windowLook.setColor(QPalette::Window, colours::peach);
    setPalette(windowLook);
    // A child widget does not paint its palette's window colour unless this is set.
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    stage_ = new Stage(designTwips, colours::peach, this);
    layout->addWidget(stage_, 1);

    captionBar_ = new CaptionBar(this);
    captionBar_->fitWindow((designTwips / referenceTwipsPerPixel).toSize(), designTwips);
    layout->addWidget(captionBar_);
    // The narrator keeps a plain pointer to the bar. The bar is a child widget, deleted by the
    // QWidget base after narrator_ is gone, so the pointer holds to the end.
    narrator_.setCaptionLabel(captionBar_);
    narrator_.setSilenceNotice([this](const QString &notice) { captionBar_->setNotice(notice); });
    // A window speaks the language in effect when it opens, and keeps it while it is open.
    narrator_.setLanguage(StudentLanguage(services));
}

void StageWindow::resizeEvent(QResizeEvent *event)
{
    captionBar_->fitWindow(event->size(), stage_->designSize());
    QWidget::resizeEvent(event);
}

StageWindow::~StageWindow()
{
    // The run must never touch a window that is going: end it before any widget goes.
    runs_.cancel();
    narrator_.stop();
}

Arrow StageWindow::arrow(int shaftIndex, int headIndex)
{
    return Arrow(stage_->line(QStringLiteral("Line3"), shaftIndex),
                 stage_->line(QStringLiteral("Line3"), headIndex));
}

void StageWindow::addDirectionsMenu(const QString &window)
{
    // The name is captured by value, since the menu item outlives this call.
    connect(addMenuAction(QStringLiteral("mnuDirections"), tr("Directions")), &QAction::triggered,
            this, [this, window] { emit directionsRequested(window); });
}

Pause StageWindow::pause(double seconds)
{
    state_.waitSeconds = seconds;
    return Wait();
}

Pause StageWindow::Wait()
{
    // Whatever set waitSeconds last decides the length: after PlayClip(clip, 45), a bare Wait()
    // asks for 45 seconds.
    return Pause(pacing_, state_.waitSeconds);
}

Narrator::ClipWait StageWindow::PlayClip(const QString &clip, double seconds)
{
    return narrator_.PlayClip(state_, clip, seconds, &pacing_);
}

Arrow StageWindow::addArrow(int shaft, int head, const QColor &colour, Qt::PenStyle headStyle)
{
    return Arrow(addLine3(shaft, arrowLine(colour)),
                 addLine3(head, arrowLine(colours::magenta, headStyle)));
}

LineRef StageWindow::addLine3(int index, const StageLine &line)
{
    return stage_->addLine(QStringLiteral("Line3"), index, line);
}

void StageWindow::hideLine3(int from, int to)
{
    for (int index = from; index <= to; ++index) {
        // Both ends count, and indexes the window never added are skipped: hideLine3(3, 6) with
        // only 3 and 5 on the stage hides those two.
        if (stage_->hasLine(QStringLiteral("Line3"), index))
            stage_->line(QStringLiteral("Line3"), index).hide();
    }
}

} // namespace quorvane

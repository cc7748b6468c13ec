#pragma once

#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/Stage.h"
#include "runtime/core/Grading.h"
#include "runtime/core/LessonState.h"
#include "runtime/core/Run.h"
#include "runtime/program/ChildWindow.h"
#include "runtime/program/Narration.h"
#include "runtime/program/Services.h"

#include <QList>
#include <QWidget>
#include <array>

class QAction;

namespace quorvane {

class CaptionBar;

// The base of every lesson and self-test window: the stage (in twips, scaled to the window),
// the caption bar under it, the window's own lesson state, its narration and its one run.
class StageWindow : public ChildWindow
{
    Q_OBJECT
public:
    StageWindow(Services &services, const QString &name, const QString &caption, QSizeF designTwips,
                QWidget *parent = nullptr);
    ~StageWindow() override;

    Stage &stage() { return *stage_; }
    LessonState &state() { return state_; }
    const LessonState &state() const { return state_; }
    Narrator &narrator() { return narrator_; }
    Services &services() { return services_; }
    bool running() const { return runs_.running(); }

    // Arrows are Line3 shaft/head pairs.
    Arrow arrow(int shaftIndex, int headIndex);

    // A pause of `seconds`: sets waitSeconds and waits that long on the window's clock.
    Pause pause(double seconds);
    // Waits the current waitSeconds.
    Pause Wait();
    Narrator::ClipWait PlayClip(const QString &clip, double seconds);

    // An arrow made of Line3(shaft) in its colour and Line3(head) in magenta, hidden at first.
    Arrow addArrow(int shaft, int head, const QColor &colour,
                   Qt::PenStyle headStyle = Qt::SolidLine);
    // A member of Line3 that this window keeps hidden, or uses for something else.
    LineRef addLine3(int index, const StageLine &line);
    void hideLine3(int from, int to);

signals:
    // `window` is the directions screen to open: the self tests' own, or another window's.
    void directionsRequested(const QString &window);

protected:
    void resizeEvent(QResizeEvent *event) override;

    // "Directions" must come before "Exit". The self tests share frmDirect1.
    void addDirectionsMenu(const QString &window = QStringLiteral("frmDirect1"));

    void beginRun(RunSlot::Kind kind, Task run)
    {
        pacing_.restart();
        runs_.start(kind, std::move(run));
    }
    bool runningKind(RunSlot::Kind kind) const { return runs_.running(kind); }

    Services &services_;
    LessonState state_;

private:
    Stage *stage_ = nullptr;
    CaptionBar *captionBar_ = nullptr;
    Narrator narrator_;
    Pacing pacing_;
    RunSlot runs_; // last member: its run goes first when the window goes
};

// Makes a line for an arrow of Line3: solid, width 4, hidden until a run shows it.
StageLine arrowLine(const QColor &colour, Qt::PenStyle style = Qt::SolidLine);

} // namespace quorvane

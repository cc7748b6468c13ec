// Measures how long the Vector Lab takes per frame of a drag: one pointer move delivered and the
// repaint it causes finished, with three vectors on the stage, on the real clock, with the
// components display off and then on. Also reports
// how much of the stage's drawing each frame repaints, since a drag should redraw only what
// changed. Not
// part of the test suite; run build/<dir>/bench/drag_bench (QT_QPA_PLATFORM=offscreen is fine).
#include "lab/LabFigure.h"
#include "lab/LabPointer.h"
#include "lab/VectorLab.h"
#include "runtime/core/Clock.h"
#include "runtime/program/Services.h"
#include "runtime/program/WindowLook.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numbers>
#include <vector>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

constexpr int frames = 1000;

// Adds up the area every paint of the watched widgets covers.
class PaintedArea final : public QObject
{
public:
    double pixels = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                pixels += double(rect.width()) * rect.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Spread
{
    double median = 0;
    double mean = 0;
    double slowest95 = 0; // 95th percentile
    double worst = 0;
};

Spread spreadOf(std::vector<double> times)
{
    Spread spread;
    if (times.empty())
        return spread;
    for (const double time : times)
        spread.mean += time / double(times.size());
    std::sort(times.begin(), times.end());
    spread.median = times[times.size() / 2];
    spread.slowest95 = times[times.size() * 95 / 100];
    spread.worst = times.back();
    return spread;
}

struct Figures
{
    Spread work;    // processor time of the frame: the move and the repaint it asked for
    Spread latency; // from the move to the end of its repaint, waits included
    int changedFrames = 0;
    double paintedShare = 0; // of the drawing layer's area, per changed frame
};

void send(QWidget *target, QEvent::Type type, QPointF at, Qt::KeyboardModifiers keys)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, keys);
    QApplication::sendEvent(target, &event);
}

// Takes hold at `grab` (twips) and moves the pointer through `path` (twips), one frame each:
// the move, then every paint it asked for.
Figures drag(VectorLab &lab, QPointF grab, const std::vector<QPointF> &path,
             Qt::KeyboardModifiers keys)
{
    Stage &stage = lab.stage();
    LabPointer *pointer = lab.pointer();
    const auto toPointer = [&](QPointF twips) {
        return QPointF(pointer->mapFrom(&stage, stage.toPixels(twips).toPoint()));
    };
    // The layer the arrows are drawn on: the widgets beneath and above it repaint the same
    // places again, so counting them too would count each pixel several times.
    PaintedArea painted;
    QWidget *drawing = stage.findChild<QWidget *>(QStringLiteral("overlay"));
    drawing->installEventFilter(&painted);

    bool changed = false;
    const auto watch =
        QObject::connect(pointer, &LabPointer::moved, [&changed] { changed = true; });
    send(pointer, QEvent::MouseButtonPress, toPointer(grab), keys);
    QApplication::processEvents();
    painted.pixels = 0;
    std::vector<double> work;
    std::vector<double> latency;
    QElapsedTimer timer;
    for (const QPointF &at : path) {
        changed = false;
        painted.paints = 0;
        const double processorAtStart = threadMilliseconds();
        timer.start();
        send(pointer, QEvent::MouseMove, toPointer(at), keys);
        // The repaint comes on the window's next update, a few milliseconds on; the wait for it
        // costs no processor time.
        while (changed && painted.paints == 0 && timer.elapsed() < 200)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        if (changed) {
            work.push_back(threadMilliseconds() - processorAtStart);
            latency.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    send(pointer, QEvent::MouseButtonRelease, toPointer(path.back()), keys);
    QApplication::processEvents();
    QObject::disconnect(watch);

    Figures figures;
    figures.work = spreadOf(work);
    figures.latency = spreadOf(latency);
    figures.changedFrames = int(work.size());
    figures.paintedShare = painted.pixels / double(std::max<std::size_t>(1, work.size())) /
                           (double(drawing->width()) * drawing->height());
    return figures;
}

// Processor time per frame depends on what else the machine runs: the load average is printed
// with the figures, so two runs are compared only in like conditions.
void printLoad(const char *when)
{
    std::array<double, 3> load{};
    if (getloadavg(load.data(), int(load.size())) == int(load.size()))
        std::printf("load average %s: %.2f, %.2f, %.2f\n", when, load[0], load[1], load[2]);
}

void report(const char *what, const Figures &figures)
{
    std::printf("%s: %d frames that changed the figure\n"
                "  processor time per frame: median %.3f ms, mean %.3f ms, 95th percentile %.3f "
                "ms, worst %.3f ms\n"
                "  move to repainted:        median %.3f ms, 95th percentile %.3f ms\n"
                "  %.1f %% of the drawing repainted per frame\n",
                what, figures.changedFrames, figures.work.median, figures.work.mean,
                figures.work.slowest95, figures.work.worst, figures.latency.median,
                figures.latency.slowest95, figures.paintedShare * 100);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();

    VirtualClock clock;
    RandomSource random;
    CountingBeeper beeper;
    AngleTable angles;
    std::vector<PlayedClip> played;
    Services services{random,
                      beeper,
                      angles,
                      clock,
                      [&] { return std::make_unique<RecordingPlayer>(played, clock); },
                      QString()};
    VectorLab lab(services);
    // The size the lab has maximised in the program's window on a 1024 x 768 screen.
    lab.resize(1024, 690);
    lab.show();
    QApplication::processEvents();
    for (int more = 0; more < 2; ++more)
        lab.findChild<QPushButton *>(QStringLiteral("cmdAdd"))->click();
    QApplication::processEvents();

    // Yellow's head swept round its tail, one degree a frame, and pulled in and out.
    const LabVector yellow = lab.figure().vectors()[2];
    std::vector<QPointF> circle;
    for (int frame = 1; frame <= frames; ++frame) {
        const double degrees = yellow.value.degrees + frame;
        const double length = 2 + 0.5 * std::sin(frame * std::numbers::pi / 50);
        circle.push_back(labTip(yellow.tail, {length, degrees}));
    }
    std::printf("Vector Lab, %d frames each, %dx%d stage, three vectors\n", frames,
                lab.stage().width(), lab.stage().height());
    printLoad("at the start");
    const auto sweep = [&](const char *components) {
        std::printf("components %s\n", components);
        report("head drag with Shift (every frame changes)",
               drag(lab, lab.figure().tip(2), circle, Qt::ShiftModifier));
        report("head drag, snapped", drag(lab, lab.figure().tip(2), circle, Qt::NoModifier));

        // Green's shaft carried about without turning.
        const LabVector green = lab.figure().vectors()[0];
        const QPointF grab = green.tail + (lab.figure().tip(0) - green.tail) * 0.4;
        std::vector<QPointF> wander;
        for (int frame = 1; frame <= frames; ++frame) {
            const double turn = frame * std::numbers::pi / 200;
            wander.push_back(grab + QPointF(600 * std::sin(turn), 400 * (1 - std::cos(turn))));
        }
        report("shaft drag with Shift", drag(lab, grab, wander, Qt::ShiftModifier));
    };
    sweep("off");
    lab.findChild<QCheckBox *>(QStringLiteral("chkComponents"))->setChecked(true);
    QApplication::processEvents();
    sweep("on");
    printLoad("at the end");
    return 0;
}

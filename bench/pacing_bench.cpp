// Measures how a paused run behaves on the real clock: how late each pause resumes, and how
// much processor time the program uses while a lesson waits. Not part of the test suite; run
// build/<dir>/bench/pacing_bench and read its report.
#include "runtime/core/Clock.h"
#include "runtime/core/Run.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

using namespace quorvane;

namespace {

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

Task frames(Clock &clock, int count, double seconds, std::vector<double> &lateness)
{
    for (int frame = 0; frame < count; ++frame) {
        const double started = clock.now();
        co_await Pause(clock, seconds);
        lateness.push_back(clock.now() - started - seconds);
    }
    QCoreApplication::quit();
}

// Spends `seconds` of processor time, as drawing a frame does.
void draw(const Clock &clock, double seconds)
{
    const double until = clock.now() + seconds;
    while (clock.now() < until) {
    }
}

// A slide whose frames each take `drawing` seconds to draw after their pause: returns its length
// from the first pause's start to the last frame's end.
Task slide(Clock &clock, Pacing *pacing, int count, double seconds, double drawing, double &length)
{
    const double started = clock.now();
    for (int frame = 0; frame < count; ++frame) {
        if (pacing != nullptr)
            co_await Pause(*pacing, seconds);
        else
            co_await Pause(clock, seconds);
        draw(clock, drawing);
    }
    length = clock.now() - started;
    QCoreApplication::quit();
}

Task longWait(Clock &clock, double seconds)
{
    co_await Pause(clock, seconds);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    RealClock clock;

    std::vector<double> lateness;
    const double frameCpuStart = processorSeconds();
    RunSlot animation;
    animation.start(RunSlot::Kind::Lesson, frames(clock, 50, 0.1, lateness));
    app.exec();
    const double frameCpu = processorSeconds() - frameCpuStart;

    std::sort(lateness.begin(), lateness.end());
    const double mean = std::accumulate(lateness.begin(), lateness.end(), 0.0) / lateness.size();
    std::printf("50 pauses of 0.1 s: lateness mean %.3f ms, median %.3f ms, worst %.3f ms, "
                "earliest %.3f ms\n",
                mean * 1e3, lateness[lateness.size() / 2] * 1e3, lateness.back() * 1e3,
                lateness.front() * 1e3);
    std::printf("processor time during the 5 s animation: %.1f ms\n", frameCpu * 1e3);

    // A run's pauses on their chain of deadlines against pauses each measured from "now", for a
    // slide whose frames take 2 ms each to draw.
    for (const bool paced : {false, true}) {
        Pacing pacing(clock);
        double length = 0;
        RunSlot run;
        run.start(RunSlot::Kind::Lesson,
                  slide(clock, paced ? &pacing : nullptr, 50, 0.1, 0.002, length));
        app.exec();
        std::printf("50 frames of 0.1 s drawn in 2 ms each, %s: %.4f s (%+.1f ms)\n",
                    paced ? "paced on deadlines" : "each pause from its start", length,
                    (length - 5.0) * 1e3);
    }

    const double waitCpuStart = processorSeconds();
    RunSlot narration;
    narration.start(RunSlot::Kind::Lesson, longWait(clock, 5.0));
    app.exec();
    std::printf("processor time during a 5 s narration wait: %.2f ms\n",
                (processorSeconds() - waitCpuStart) * 1e3);
    return 0;
}

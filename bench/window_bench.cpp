// Measures the program's windows on the real clock: processor time while a lesson waits out a
// 45-second narration, the real length of every slide and of every silent run against its nominal
// time, the start-up time to the main window, and the peak memory of one process that opens and
// runs every window in turn. Not part of the test suite; run build/<dir>/bench/window_bench
// (QT_QPA_PLATFORM=offscreen is fine) and read its report.
//
// The windows come from the main menu and the window catalog, so a window added later is measured
// without a change here. Each window is first run on a virtual clock: that gives each run's
// nominal length (the sum of its pauses), its slides and its narration waits. The same presses are
// then replayed on the real clock with the same random picks.
#include "FirstPaint.h"
#include "runtime/core/AngleTable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/RandomSource.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/Narration.h"
#include "runtime/program/Services.h"
#include "runtime/program/WindowLook.h"
#include "shell/MainWindow.h"
#include "shell/ProgramInfo.h"
#include "shell/StartUp.h"
#include "shell/WindowCatalog.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace quorvane;
using quorvane::testing::CountingBeeper;

namespace {

constexpr std::uint64_t benchSeed = 20261215;
constexpr int startUpRepeats = 21;

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Passes every call on to another clock and notes when each was asked for and when it ran, so a
// run's pauses can be read back afterwards.
class TracingClock final : public Clock
{
public:
    struct Call
    {
        double seconds;
        double scheduledAt;
        double firedAt = -1;
        double processorAtFire = 0;
    };

    explicit TracingClock(Clock &inner) : inner_(inner) {}

    double now() const override { return inner_.now(); }
    ScheduledCall callAfter(double seconds, std::function<void()> call) override
    {
        const std::size_t index = calls.size();
        calls.push_back({seconds, now()});
        // The handle belongs to the inner clock, which cancels the call itself.
        return inner_.callAfter(seconds, [this, index, call = std::move(call)] {
            calls[index].firedAt = now();
            calls[index].processorAtFire = processorSeconds();
            call();
            if (afterCall)
                afterCall();
        });
    }

    std::vector<Call> calls;
    std::function<void()> afterCall;

protected:
    void cancel(std::uint64_t) override {}
    bool pending(std::uint64_t) const override { return false; }

private:
    Clock &inner_;
};

// Plays nothing and reports each clip it is asked to play.
class SilentPlayer final : public ClipPlayer
{
public:
    explicit SilentPlayer(std::function<void(const QString &)> onPlay) : onPlay_(std::move(onPlay))
    {}
    void play(const QString &path) override { onPlay_(path); }
    void stop() override {}

private:
    std::function<void(const QString &)> onPlay_;
};

// While it lives, closes any message box that opens, so a press never waits for a person.
class MessageBoxCloser
{
public:
    MessageBoxCloser()
    {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        poll_.start();
    }

private:
    QTimer poll_;
};

// A copy of the data files in a folder of its own, with the terms accepted, so nothing the
// windows write reaches the build's application folder.
class DataFolder
{
public:
    explicit DataFolder(const QString &source)
    {
        const QDir from(source);
        for (const QString &name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), folder_.filePath(name));
        QDir().mkpath(folder_.filePath(QStringLiteral("narration")));
        const QDir narration(from.filePath(QStringLiteral("narration")));
        for (const QString &name : narration.entryList(QDir::Files))
            QFile::copy(narration.filePath(name),
                        folder_.filePath(QStringLiteral("narration/") + name));
        QFile agree(folder_.filePath(QStringLiteral("agree.dat")));
        agree.remove();
        if (agree.open(QIODevice::WriteOnly))
            agree.write("\"yes\"\r\n");
    }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// The program-wide services on a given clock, with a fixed random sequence and no sound.
struct BenchServices
{
    BenchServices(Clock &base, const QString &folder)
        : clock(base),
          random([] { return 0; }, benchSeed), services{random,
                                                        beeper,
                                                        angles,
                                                        clock,
                                                        [this] {
                                                            return std::make_unique<SilentPlayer>(
                                                                [this](const QString &path) {
                                                                    if (onPlay)
                                                                        onPlay(path);
                                                                });
                                                        },
                                                        folder}
    {
        ReloadAngleTable(services);
    }

    TracingClock clock;
    RandomSource random;
    CountingBeeper beeper;
    AngleTable angles;
    std::function<void(const QString &)> onPlay;
    Services services;
};

// The windows the main menu opens in this build, in menu order: all of them, or only the lesson
// and self-test windows.
QStringList menuWindows(bool stageOnly)
{
    QStringList names;
    for (const WindowEntry &entry : windowCatalog()) {
        if (entry.menu.item && (!stageOnly || entry.kind == WindowEntry::Kind::Stage))
            names.append(QLatin1String(entry.name));
    }
    return names;
}

void fillAnswerBoxes(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (box->isVisibleTo(window) && box->isEnabled() && !box->isReadOnly())
            box->setText(QStringLiteral("3"));
    }
}

// The buttons a student can press now, in the order the window made them.
QList<QPointer<QPushButton>> pressableButtons(QWidget *window)
{
    QList<QPointer<QPushButton>> buttons;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(window))
            buttons.append(button);
    }
    return buttons;
}

// What one press did on the virtual clock.
struct Press
{
    QString button;
    QString text;
    double length = 0; // from the press to the end of its run, on the clock that drove it
    std::size_t firstCall = 0;
    std::size_t endCall = 0;
    double longestClip = 0; // the longest narration wait, 0 for a silent run
    bool enabledAtOpen = true;
};

// A maximal stretch of equal pauses of at most 0.1 s: the frames of a slide (with a single
// pause of the same length just before or after it, when the run has one).
struct Slide
{
    std::size_t first;
    std::size_t count;
    double seconds;
};

std::vector<Slide> slidesIn(const std::vector<TracingClock::Call> &calls, std::size_t from,
                            std::size_t to)
{
    std::vector<Slide> slides;
    std::size_t index = from;
    while (index < to) {
        std::size_t end = index + 1;
        while (end < to && std::abs(calls[end].seconds - calls[index].seconds) < 1e-9)
            ++end;
        if (end - index >= 20 && calls[index].seconds <= 0.1 + 1e-9)
            slides.push_back({index, end - index, calls[index].seconds});
        index = end;
    }
    return slides;
}

// Presses every button of a window once, in order, each after the run before it has ended,
// driving time with `waitForRun`. Returns what each press did.
template <typename Wait>
std::vector<Press> pressEveryButton(StageWindow &window, BenchServices &bench, Wait waitForRun,
                                    const std::function<bool(const QString &)> &skip = {})
{
    const MessageBoxCloser closer;
    std::vector<Press> presses;
    const auto buttons = pressableButtons(&window);
    QSet<QString> enabledAtOpen;
    for (QPushButton *button : buttons) {
        if (button->isEnabled())
            enabledAtOpen.insert(button->objectName());
    }
    for (QPushButton *button : buttons) {
        if (!button || !button->isEnabled())
            continue;
        Press press{button->objectName(), button->text()};
        press.enabledAtOpen = enabledAtOpen.contains(press.button);
        if (skip && skip(press.button))
            continue;
        fillAnswerBoxes(&window);
        press.firstCall = bench.clock.calls.size();
        bench.onPlay = [&press, &window](const QString &) {
            press.longestClip = std::max(press.longestClip, window.state().waitSeconds);
        };
        const double started = bench.clock.now();
        button->click();
        press.length = waitForRun() - started;
        press.endCall = bench.clock.calls.size();
        bench.onPlay = {};
        presses.push_back(press);
    }
    return presses;
}

// Runs each window on the virtual clock, then its silent presses on the real clock.
class RealTimeBench
{
public:
    explicit RealTimeBench(const QString &folder)
        : virtualBench_(virtualClock_, folder), realBench_(realClock_, folder)
    {}

    void run()
    {
        std::printf("\nSilent runs and slides on the real clock (nominal = the sum of the "
                    "run's pauses)\n");
        for (const QString &name : menuWindows(true))
            measureWindow(name);
        measureNarrationWait();
    }

private:
    std::unique_ptr<StageWindow> open(const QString &name, BenchServices &bench)
    {
        bench.random = RandomSource([] { return 0; }, benchSeed);
        std::unique_ptr<StageWindow> window(
            qobject_cast<StageWindow *>(makeStageWindow(name, bench.services)));
        window->resize(1024, 700);
        window->show();
        return window;
    }

    // Lets virtual time pass until the window's run has ended; returns the time it ended.
    double waitVirtually(StageWindow &window)
    {
        double ended = virtualClock_.now();
        virtualBench_.clock.afterCall = [&] {
            if (!window.running() && ended < 0)
                ended = virtualClock_.now();
        };
        if (window.running()) {
            ended = -1;
            for (int step = 0; step < 100000 && ended < 0; ++step)
                virtualClock_.advance(0.05);
        }
        virtualBench_.clock.afterCall = {};
        return ended;
    }

    // Runs the event loop until the window's run has ended; returns the real time it ended.
    double waitReally(StageWindow &window)
    {
        double ended = realClock_.now();
        if (window.running()) {
            QEventLoop loop;
            realBench_.clock.afterCall = [&] {
                if (!window.running()) {
                    ended = realClock_.now();
                    loop.quit();
                }
            };
            QTimer::singleShot(std::chrono::minutes(10), &loop, &QEventLoop::quit);
            loop.exec();
            realBench_.clock.afterCall = {};
        }
        return ended;
    }

    void measureWindow(const QString &name)
    {
        std::vector<Press> plan;
        {
            auto window = open(name, virtualBench_);
            plan = pressEveryButton(*window, virtualBench_, [&] { return waitVirtually(*window); });
        }
        plans_.push_back({name, plan});

        // Narrated runs are left out here, their waits being the narration's, unless a later
        // press needs them (a self test's check needs its problem).
        const auto planned = [&plan](const QString &button) {
            return *std::find_if(plan.begin(), plan.end(),
                                 [&](const Press &press) { return press.button == button; });
        };
        const bool laterPressNeedsAnEarlierOne =
            std::any_of(plan.begin(), plan.end(), [](const Press &p) { return !p.enabledAtOpen; });
        auto window = open(name, realBench_);
        const auto real = pressEveryButton(
            *window, realBench_, [&] { return waitReally(*window); },
            [&](const QString &button) {
                return planned(button).longestClip > 0 && !laterPressNeedsAnEarlierOne;
            });
        // A paced pause asks the clock for what is left until its deadline, so the pauses as
        // written are read from the virtual run, where the steps take no time; the real run makes
        // the same calls in the same order.
        const auto &nominalCalls = virtualBench_.clock.calls;
        const auto &calls = realBench_.clock.calls;
        for (const Press &press : real) {
            const Press &nominalPress = planned(press.button);
            if (nominalPress.longestClip > 0)
                continue;
            if (press.endCall - press.firstCall != nominalPress.endCall - nominalPress.firstCall) {
                std::printf("  %-13s %-14s the real run's pauses differ from the virtual one's\n",
                            qPrintable(name), qPrintable(press.text));
                continue;
            }
            const auto realCall = [&](std::size_t nominalIndex) -> const TracingClock::Call & {
                return calls[press.firstCall + (nominalIndex - nominalPress.firstCall)];
            };
            // A silent run schedules nothing but its own pauses.
            double nominal = 0;
            for (std::size_t index = nominalPress.firstCall; index < nominalPress.endCall; ++index)
                nominal += nominalCalls[index].seconds;
            if (nominal <= 0)
                continue;
            std::printf("  %-13s %-14s run   nominal %7.3f s  real %7.3f s  over %6.1f ms "
                        "(%.2f %%)\n",
                        qPrintable(name), qPrintable(press.text), nominal, press.length,
                        (press.length - nominal) * 1e3, (press.length / nominal - 1) * 100);
            for (const Slide &slide :
                 slidesIn(nominalCalls, nominalPress.firstCall, nominalPress.endCall)) {
                const double realLength = realCall(slide.first + slide.count - 1).firedAt -
                                          realCall(slide.first).scheduledAt;
                const double nominalLength = double(slide.count) * slide.seconds;
                std::printf("  %-13s %-14s slide %3zu frames x %.2f s: nominal %6.3f s  real "
                            "%6.3f s  over %6.1f ms\n",
                            qPrintable(name), qPrintable(press.text), slide.count, slide.seconds,
                            nominalLength, realLength, (realLength - nominalLength) * 1e3);
            }
        }
    }

    // The first run, in menu order, that waits out a narration of 45 seconds or more: processor
    // time from the clip's start to the end of its wait, on the real clock.
    void measureNarrationWait()
    {
        for (const auto &[name, plan] : plans_) {
            const auto narrated = std::find_if(plan.begin(), plan.end(), [](const Press &press) {
                return press.longestClip >= 45;
            });
            if (narrated == plan.end())
                continue;
            auto window = open(name, realBench_);
            fillAnswerBoxes(window.get());
            QPushButton *button = window->findChild<QPushButton *>(narrated->button);
            const double clipLength = narrated->longestClip;

            double startedAt = -1;
            double startedProcessor = 0;
            std::size_t firstCall = 0;
            QEventLoop loop;
            realBench_.onPlay = [&](const QString &) {
                if (window->state().waitSeconds >= clipLength && startedAt < 0) {
                    startedAt = realClock_.now();
                    startedProcessor = processorSeconds();
                    firstCall = realBench_.clock.calls.size();
                }
            };
            double endedAt = -1;
            double endedProcessor = 0;
            std::size_t wakeUps = 0;
            realBench_.clock.afterCall = [&] {
                if (startedAt < 0 || endedAt >= 0)
                    return;
                const auto &calls = realBench_.clock.calls;
                for (std::size_t index = firstCall; index < calls.size(); ++index) {
                    // Paced, the wait asks for what is left until its deadline: its length less
                    // any lateness of the step before it. A caption update is a second or less.
                    if (calls[index].seconds > clipLength - 0.5 && calls[index].firedAt >= 0) {
                        endedAt = calls[index].firedAt;
                        endedProcessor = calls[index].processorAtFire;
                        wakeUps = 0;
                        for (std::size_t fired = firstCall; fired < calls.size(); ++fired)
                            wakeUps += calls[fired].firedAt >= 0 && fired != index ? 1 : 0;
                        loop.quit();
                        return;
                    }
                }
            };
            button->click();
            loop.exec();
            realBench_.onPlay = {};
            realBench_.clock.afterCall = {};
            std::printf("\nNarration wait: %s \"%s\", clip of %.0f s\n", qPrintable(name),
                        qPrintable(narrated->text), clipLength);
            std::printf("  real length %.3f s, processor time %.1f ms (%.3f %% of one core), "
                        "%zu caption updates\n",
                        endedAt - startedAt, (endedProcessor - startedProcessor) * 1e3,
                        (endedProcessor - startedProcessor) / (endedAt - startedAt) * 100, wakeUps);
            return;
        }
        std::printf("\nNarration wait: no window of this build waits out a 45-second clip\n");
    }

    VirtualClock virtualClock_;
    RealClock realClock_;
    BenchServices virtualBench_;
    BenchServices realBench_;
    std::vector<std::pair<QString, std::vector<Press>>> plans_;
};

// Child process: opens every window of the main menu in turn through the main window, presses
// every button of each on the virtual clock, closes it, and prints the peak resident memory.
int everyWindowChild(const QString &folder)
{
    installFontSubstitutions();
    VirtualClock time;
    BenchServices bench(time, folder);
    MainWindow main(bench.services);
    main.openAtStartUp();
    while (!main.isOpen(QStringLiteral("frmWelcome")))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const long atStart = peakMemoryKiB();
    int opened = 0;
    for (const QString &name : menuWindows(false)) {
        main.openChild(name);
        QMdiSubWindow *sub = main.subWindow(name);
        if (!sub)
            continue;
        ++opened;
        QApplication::processEvents();
        if (auto *window = qobject_cast<StageWindow *>(sub->widget())) {
            pressEveryButton(*window, bench, [&] {
                for (int step = 0; step < 100000 && window->running(); ++step) {
                    time.advance(0.05);
                    if (step % 20 == 0)
                        QApplication::processEvents();
                }
                return time.now();
            });
        }
        QApplication::processEvents();
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    std::printf("%d %ld %ld\n", opened, atStart, peakMemoryKiB());
    return 0;
}

QtMessageHandler &qtHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The offscreen platform's complaint about size hints, once per window, and the note about a
// missing runtime folder say nothing about what is measured here.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")) ||
        message.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        return;
    if (qtHandler())
        qtHandler()(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

QString runChild(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    child.waitForFinished(-1);
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

QString runChild(const QStringList &arguments)
{
    return runChild(QCoreApplication::applicationFilePath(), arguments);
}

} // namespace

int main(int argc, char *argv[])
{
    qtHandler() = qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--every-window"))
        return everyWindowChild(arguments[2]);

    const DataFolder folder(QStringLiteral(QUORVANE_APP_DIR));
    std::printf("Quorvane window benchmark, platform %s, windows: %s\n",
                qPrintable(QApplication::platformName()),
                qPrintable(menuWindows(true).join(QStringLiteral(", "))));

    // The program and the yardsticks take turns, so a change in the machine's load falls on all
    // alike. The program is started by a probe that does what main() does, linked as the program
    // is; the yardsticks are a minimal window, empty and with a one-item menu bar.
    const QDir here(QCoreApplication::applicationDirPath());
    const QString probe = here.filePath(QStringLiteral("startup_probe"));
    const QString minimal = here.filePath(QStringLiteral("minimal_window"));
    struct Figures
    {
        std::vector<double> fromLaunch;
        std::vector<double> residentMiB;
    };
    Figures program;
    Figures welcome;
    Figures empty;
    Figures menu;
    std::vector<double> emptyRatios;
    std::vector<double> menuRatios;
    QString libraries;
    const auto launch = [](const QString &path, QStringList arguments, Figures &figures) {
        arguments.append(QString::number(monotonicNanos()));
        const QStringList lines = runChild(path, arguments).split(QLatin1Char('\n'));
        const QStringList times = lines.value(0).split(QLatin1Char(' '));
        if (times.size() != 2)
            return QStringList();
        figures.fromLaunch.push_back(times[0].toDouble());
        figures.residentMiB.push_back(times[1].toDouble() / 1024);
        return lines;
    };
    for (int repeat = 0; repeat < startUpRepeats; ++repeat) {
        const auto runProgram = [&] {
            const QStringList lines = launch(probe, {folder.path()}, program);
            const QStringList welcomeTimes = lines.value(1).split(QLatin1Char(' '));
            if (welcomeTimes.size() != 2)
                return false;
            welcome.fromLaunch.push_back(welcomeTimes[0].toDouble());
            welcome.residentMiB.push_back(welcomeTimes[1].toDouble() / 1024);
            libraries = lines.value(2);
            return true;
        };
        const auto runYardsticks = [&] {
            return !launch(minimal, {}, empty).isEmpty() &&
                   !launch(minimal, {QStringLiteral("--menu")}, menu).isEmpty();
        };
        const bool ran =
            repeat % 2 == 0 ? runProgram() && runYardsticks() : runYardsticks() && runProgram();
        if (!ran) {
            std::printf("start-up run failed\n");
            return 1;
        }
        emptyRatios.push_back(program.fromLaunch.back() / empty.fromLaunch.back());
        menuRatios.push_back(program.fromLaunch.back() / menu.fromLaunch.back());
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const auto spread = [&](const char *name, const std::vector<double> &values, int decimals = 1) {
        std::printf("  %s: median %.*f (best %.*f, worst %.*f)\n", name, decimals, median(values),
                    decimals, *std::min_element(values.begin(), values.end()), decimals,
                    *std::max_element(values.begin(), values.end()));
    };
    std::printf("\nStart-up to the first paint of the main window, %d fresh processes each, in "
                "turn: the program (bench/startup_probe), a minimal Qt Widgets window "
                "(bench/minimal_window) and the same with a one-item menu bar.\n"
                "Milliseconds from launch:\n",
                startUpRepeats);
    spread("program, main window", program.fromLaunch);
    spread("program, the welcome screen that follows", welcome.fromLaunch);
    spread("minimal window", empty.fromLaunch);
    spread("minimal window with a menu bar", menu.fromLaunch);
    std::printf("Ratio of the program's main window in each run to the yardstick run beside "
                "it:\n");
    spread("to the minimal window", emptyRatios, 2);
    spread("to the minimal window with a menu bar", menuRatios, 2);
    std::printf("Resident memory at first paint, MiB:\n");
    spread("program, main window", program.residentMiB);
    spread("program, with the welcome screen", welcome.residentMiB);
    spread("minimal window", empty.residentMiB);
    spread("minimal window with a menu bar", menu.residentMiB);
    std::printf("Qt libraries in the program with the welcome screen painted: %s\n",
                qPrintable(libraries));

    const QStringList memory =
        runChild({QStringLiteral("--every-window"), folder.path()}).split(QLatin1Char(' '));
    if (memory.size() == 3) {
        std::printf("\nPeak memory (ru_maxrss), one process that opens and runs the %s windows "
                    "of the menu in turn:\n  %.1f MiB (%.1f MiB with the main window alone)\n",
                    qPrintable(memory[0]), memory[2].toDouble() / 1024,
                    memory[1].toDouble() / 1024);
    } else {
        std::printf("every-window run failed\n");
    }

    RealTimeBench(folder.path()).run();
    return 0;
}

/*
 * Checks that coroutine runs wait on a clock correctly: how long pauses last, in what order runs
 * resume, and what cancelling one leaves behind. Most tests build a VirtualClock and a log, start
 * a run, move time on by hand and compare the logged times; two use RealClock and need a running
 * event loop. The coroutines hold references to the clock, pacing and log, so a test declares
 * those before the Task or RunSlot, which is then destroyed first.
 */
#include "runtime/core/Clock.h"
#include "runtime/core/Run.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTest>
#include <vector>

using namespace quorvane;

namespace {

// A run that notes each step with the virtual time it happened at.
Task steps(Clock &clock, std::vector<std::pair<int, double>> &log, int id, double pause, int count)
{
    for (int step = 0; step < count; ++step) {
        // The pause comes before the note, so the first entry stands at one pause length, not at
        // 0.
        co_await Pause(clock, pause);
        log.emplace_back(id, clock.now());
    }
}

Task inner(Clock &clock, std::vector<std::pair<int, double>> &log)
{
    co_await Pause(clock, 1);
    log.emplace_back(2, clock.now());
}

Task outer(Clock &clock, std::vector<std::pair<int, double>> &log)
{
    log.emplace_back(1, clock.now());
    // outer goes on once inner has finished, so its own half second counts from 1.0 and ends at
    // 1.5.
    co_await inner(clock, log);
    co_await Pause(clock, 0.5);
    log.emplace_back(3, clock.now());
}

// A paced run whose step after each pause takes its cost of drawing time; notes the virtual time
// of each resumption in whole microseconds.
Task drawnSteps(Pacing &pacing, VirtualClock &clock, std::vector<qint64> &resumed, double pause,
                std::vector<double> costs)
{
    // costs is taken by value because the coroutine reads it again after suspending; a reference
    // to a caller's temporary such as {0, 0} would dangle by then.
    for (const double cost : costs) {
        co_await Pause(pacing, pause);
        resumed.push_back(qRound64(clock.now() * 1e6));
        // Spent after the note, so a cost shifts the start of the next pause and not the time just
        // recorded.
        clock.spend(cost);
    }
}

} // namespace

class PacingTest : public QObject
{
    Q_OBJECT

private slots:
    void virtualClockRunsCallsInTimeOrder()
    {
        VirtualClock clock;
        std::vector<int> order;
        // The handles are kept in variables because dropping one cancels its call.
        auto late = clock.callAfter(2, [&] { order.push_back(2); });
        auto early = clock.callAfter(1, [&] { order.push_back(1); });
        // Due at the same time as the call before it; calls with equal times are expected in the
        // order they were made.
        auto sameTimeAsEarly = clock.callAfter(1, [&] { order.push_back(3); });
        // Passes the calls at 1 but not the one at 2, and time must stop at 1.5 rather than at the
        // last call made.
        clock.advance(1.5);
        QCOMPARE(order, (std::vector<int>{1, 3}));
        QCOMPARE(clock.now(), 1.5);
        clock.advance(10);
        QCOMPARE(order, (std::vector<int>{1, 3, 2}));
    }

    void droppingTheHandleCancelsTheCall()
    {
        VirtualClock clock;
        bool called = false;
        {
            auto call = clock.callAfter(1, [&] { called = true; });
            QVERIFY(call.pending());
        }
        // Goes well past the due time of 1, so a call that outlived its handle would show.
        clock.advance(5);
        QVERIFY(!called);
        QVERIFY(clock.idle());
    }

    void pausesAddUpExactly()
    {
        VirtualClock clock;
        std::vector<std::pair<int, double>> log;
        Task run = steps(clock, log, 1, 0.1, 250);
        run.start();
        clock.runUntilIdle();
        QVERIFY(run.done());
        QCOMPARE(log.size(), std::size_t(250));
        QCOMPARE(log.back().second, 25.0);
    }

    // Pauses of 0.1 s, each followed by a step that takes the given time to draw.
    void pacedPausesEndOnTheirDeadlines_data()
    {
        QTest::addColumn<std::vector<double>>("costs");
        QTest::addColumn<std::vector<qint64>>("resumedMicros");

        std::vector<qint64> everyTenth;
        for (int frame = 1; frame <= 50; ++frame)
            everyTenth.push_back(frame * 100'000);
        QTest::newRow("steps that take no time") << std::vector<double>(50, 0.0) << everyTenth;
        // Each step ends 0.03 s into the next pause, which then lasts 0.07 s: resumed at 0.1, busy
        // until 0.13, resumed at 0.2.
        QTest::newRow("drawing time does not add up")
            << std::vector<double>(50, 0.03) << everyTenth;
        // The second step runs from 0.2 to 0.27, so the third pause shrinks to 0.03 s and still
        // ends at 0.3.
        QTest::newRow("a step late by less than a pause is made up")
            << std::vector<double>{0, 0.07, 0, 0}
            << std::vector<qint64>{100'000, 200'000, 300'000, 400'000};
        // The step after the second frame ends at 0.45 s, a pause and more past its deadline: the
        // next pause lasts its full length from there, and no short frames follow to catch up.
        QTest::newRow("a step late by more than a pause starts the chain afresh")
            << std::vector<double>{0, 0.25, 0, 0}
            << std::vector<qint64>{100'000, 200'000, 550'000, 650'000};
        // The second step runs from 0.2 to 0.7, far past the deadline of 0.3, so a full pause
        // leads to 0.8. The costs of 0.02 after that are absorbed again, giving 0.9 and 1.0.
        QTest::newRow("a late step within a slide")
            << std::vector<double>{0.01, 0.5, 0.02, 0.02, 0.0}
            << std::vector<qint64>{100'000, 200'000, 800'000, 900'000, 1'000'000};
    }

    void pacedPausesEndOnTheirDeadlines()
    {
        QFETCH(std::vector<double>, costs);
        QFETCH(std::vector<qint64>, resumedMicros);
        VirtualClock clock;
        Pacing pacing(clock);
        std::vector<qint64> resumed;
        Task run = drawnSteps(pacing, clock, resumed, 0.1, costs);
        run.start();
        clock.runUntilIdle();
        QVERIFY(run.done());
        QCOMPARE(resumed, resumedMicros);
    }

    void aNewChainStartsFromNow()
    {
        VirtualClock clock;
        Pacing pacing(clock);
        std::vector<qint64> resumed;
        Task first = drawnSteps(pacing, clock, resumed, 0.5, {0, 0});
        first.start();
        clock.runUntilIdle();
        // The next run begins 0.2 s after the first one's last deadline, less than one of its
        // pauses: without a fresh chain its first pause would end early, at 1.5 s.
        clock.advance(0.2);
        pacing.restart();
        // Time stands at 1.2 here, so the fresh chain's first pause ends at 1.7.
        Task second = drawnSteps(pacing, clock, resumed, 0.5, {0});
        second.start();
        clock.runUntilIdle();
        QCOMPARE(resumed, (std::vector<qint64>{500'000, 1'000'000, 1'700'000}));
    }

    void pauseOfZeroDoesNotSuspend()
    {
        VirtualClock clock;
        std::vector<std::pair<int, double>> log;
        Task run = steps(clock, log, 1, 0, 3);
        run.start();
        // No time has been advanced: start() alone must carry the run through all three steps.
        QVERIFY(run.done());
        QCOMPARE(log.size(), std::size_t(3));
        QVERIFY(clock.idle());
    }

    void pauseOfZeroHandlesNoEvents()
    {
        RealClock clock;
        bool queuedRan = false;
        bool ranBeforeResume = true;
        // The lambda outlives its coroutine: a coroutine keeps only a reference to
        // the closure's captures.
        const auto body = [&]() -> Task {
            // A queued call waits for the event loop, so it can run before the resumption only if
            // the pause itself handles events.
            QMetaObject::invokeMethod(
                &clock, [&] { queuedRan = true; }, Qt::QueuedConnection);
            co_await Pause(clock, 0);
            ranBeforeResume = queuedRan;
        };
        Task run = body();
        run.start();
        QVERIFY(run.done());
        QVERIFY(!ranBeforeResume);
        // Runs the event loop until the call arrives, which proves it really was queued and the
        // check above was not empty.
        QTRY_VERIFY(queuedRan);
    }

    void nestedTasksResumeTheirCaller()
    {
        VirtualClock clock;
        std::vector<std::pair<int, double>> log;
        Task run = outer(clock, log);
        run.start();
        clock.runUntilIdle();
        // These times are exact in binary, so the pairs can be compared with plain equality.
        const std::vector<std::pair<int, double>> expected{{1, 0.0}, {2, 1.0}, {3, 1.5}};
        QCOMPARE(log, expected);
    }

    void twoRunsInterleaveOnOneClock()
    {
        VirtualClock clock;
        std::vector<std::pair<int, double>> log;
        RunSlot first;
        RunSlot second;
        first.start(RunSlot::Kind::Lesson, steps(clock, log, 1, 1.0, 2));
        second.start(RunSlot::Kind::Lesson, steps(clock, log, 2, 0.75, 2));
        clock.runUntilIdle();
        // The runs hold separate slots, so neither cancels the other: run 2 resumes at 0.75 and
        // 1.5, run 1 at 1.0 and 2.0.
        const std::vector<std::pair<int, double>> expected{{2, 0.75}, {1, 1.0}, {2, 1.5}, {1, 2.0}};
        QCOMPARE(log, expected);
        QVERIFY(!first.running() && !second.running());
    }

    void startingAgainCancelsTheRunningOne()
    {
        VirtualClock clock;
        std::vector<std::pair<int, double>> log;
        RunSlot slot;
        slot.start(RunSlot::Kind::Lesson, steps(clock, log, 1, 1.0, 5));
        // Stops halfway through the first run's third pause, which would end at 3.0. No entry for
        // 3.0 may follow, and the second run counts from 2.5.
        clock.advance(2.5);
        slot.start(RunSlot::Kind::Check, steps(clock, log, 2, 1.0, 2));
        QVERIFY(slot.running(RunSlot::Kind::Check));
        QVERIFY(!slot.running(RunSlot::Kind::Lesson));
        clock.runUntilIdle();
        const std::vector<std::pair<int, double>> expected{{1, 1.0}, {1, 2.0}, {2, 3.5}, {2, 4.5}};
        QCOMPARE(log, expected);
        QVERIFY(!slot.running());
    }

    void aCancelledRunIsNeverResumed()
    {
        VirtualClock clock;
        std::vector<std::pair<int, double>> log;
        {
            // The slot is destroyed while outer waits for inner and inner is in its pause, so
            // cancelling has to reach the nested task and its pending call too.
            RunSlot slot;
            slot.start(RunSlot::Kind::Lesson, outer(clock, log));
            clock.advance(0.5);
        }
        QVERIFY(clock.idle());
        clock.advance(10);
        // The one entry is the note outer makes at time 0, before its first wait.
        QCOMPARE(log.size(), std::size_t(1));
    }

    void realClockPausesAtLeastTheirLength()
    {
        RealClock clock;
        QElapsedTimer elapsed;
        bool done = false;
        // The lambda outlives its coroutine: a coroutine keeps only a reference to
        // the closure's captures.
        const auto body = [&]() -> Task {
            elapsed.start();
            co_await Pause(clock, 0.05);
            done = true;
        };
        Task run = body();
        run.start();
        QVERIFY(!done);
        QTRY_VERIFY(done);
        // 0.05 s in nanoseconds. There is no upper bound, since a busy machine may resume the run
        // late.
        QVERIFY(elapsed.nsecsElapsed() >= 50'000'000);
    }
};

// Provides a QCoreApplication, whose event loop the RealClock tests need, without requiring a
// display.
QTEST_GUILESS_MAIN(PacingTest)
#include "tst_pacing.moc"

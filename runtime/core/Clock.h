#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace quorvane {

class Clock;

// A pending call scheduled on a clock. Destroying the handle cancels the call, so whatever owns
// the handle (a paused run, a caption countdown) can never be called back after it is gone.
class ScheduledCall
{
public:
    ScheduledCall() = default;
    ScheduledCall(Clock *clock, std::uint64_t id) : clock_(clock), id_(id) {}
    ScheduledCall(ScheduledCall &&other) noexcept;
    ScheduledCall &operator=(ScheduledCall &&other) noexcept;
    ScheduledCall(const ScheduledCall &) = delete;
    ScheduledCall &operator=(const ScheduledCall &) = delete;
    ~ScheduledCall() { cancel(); }

    void cancel();
    bool pending() const;

private:
    Clock *clock_ = nullptr;
    std::uint64_t id_ = 0;
};

// Monotonic time and single-shot calls. The real clock uses precise Qt timers; the virtual one
// only moves when a test advances it.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual double now() const = 0; // seconds, monotonic
    [[nodiscard]] virtual ScheduledCall callAfter(double seconds, std::function<void()> call) = 0;

protected:
    friend class ScheduledCall;
    virtual void cancel(std::uint64_t id) = 0;
    virtual bool pending(std::uint64_t id) const = 0;
};

class RealClock final : public QObject, public Clock
{
public:
    RealClock();
    ~RealClock() override;

    double now() const override;
    ScheduledCall callAfter(double seconds, std::function<void()> call) override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void cancel(std::uint64_t id) override;
    bool pending(std::uint64_t id) const override;

private:
    struct Entry
    {
        double due;
        std::function<void()> call;
    };
    void arm(std::uint64_t id);

    std::chrono::steady_clock::time_point start_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Entry> entries_;    // by call id
    std::map<int, std::uint64_t> timerToEntry_; // Qt timer id -> call id
    std::map<std::uint64_t, int> entryToTimer_;
};

// Time that passes only when told to. Calls due at the same instant run in the order they were
// scheduled. Measures in whole microseconds so 250 pauses of 0.1 s add up to exactly 25 s.
class VirtualClock final : public Clock
{
public:
    double now() const override { return double(nowMicros_) / 1e6; }
    ScheduledCall callAfter(double seconds, std::function<void()> call) override;

    // Runs every call that falls due within the next `seconds`, then sets the time to the end.
    void advance(double seconds);
    // Runs calls until none is left (or `limitSeconds` of virtual time have passed).
    void runUntilIdle(double limitSeconds = 3600);
    // Moves time on without running any call, as a step of a run that takes `seconds` to draw.
    void spend(double seconds);
    bool idle() const { return entries_.empty(); }

protected:
    void cancel(std::uint64_t id) override;
    bool pending(std::uint64_t id) const override;

private:
    using Key = std::pair<std::int64_t, std::uint64_t>; // (due, id)
    std::map<Key, std::function<void()>>::iterator findById(std::uint64_t id);
    bool runNextUntil(std::int64_t limitMicros);

    std::int64_t nowMicros_ = 0;
    std::uint64_t nextId_ = 1;
    std::map<Key, std::function<void()>> entries_;
};

} // namespace quorvane

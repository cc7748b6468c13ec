/*
 * Runs single-shot calls after a delay, on real time or on time moved by hand. callAfter stores
 * the call under a fresh id and returns a handle that cancels by that id. RealClock ties each
 * entry to a Qt timer through two maps that must change together; VirtualClock keeps its calls
 * sorted by due time and runs them from advance or runUntilIdle. Handles hold a plain pointer to
 * their clock, so the clock must outlive any handle still attached to it.
 */
#include "runtime/core/Clock.h"

#include <QTimerEvent>
#include <algorithm>
#include <cmath>

namespace quorvane {

// The source is left without a clock, so its destructor does not cancel the call that has moved
// here.
ScheduledCall::ScheduledCall(ScheduledCall &&other) noexcept
    : clock_(std::exchange(other.clock_, nullptr)), id_(std::exchange(other.id_, 0))
{}

ScheduledCall &ScheduledCall::operator=(ScheduledCall &&other) noexcept
{
    if (this != &other) {
        // The call this handle held until now is dropped. Without the self-assignment test, moving
        // a handle onto itself would cancel its own call.
        cancel();
        clock_ = std::exchange(other.clock_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void ScheduledCall::cancel()
{
    // Cancelling after the call has run does nothing: its entry is gone and ids are not reused.
    if (clock_ != nullptr)
        clock_->cancel(id_);
    clock_ = nullptr;
    id_ = 0;
}

bool ScheduledCall::pending() const
{
    return clock_ != nullptr && clock_->pending(id_);
}

// ---------------------------------------------------------------------------------------------

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

RealClock::~RealClock()
{
    for (const auto &[timer, id] : timerToEntry_)
        killTimer(timer);
}

double RealClock::now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ScheduledCall RealClock::callAfter(double seconds, std::function<void()> call)
{
    const std::uint64_t id = nextId_++;
    entries_.emplace(id, Entry{now() + std::max(0.0, seconds), std::move(call)});
    arm(id);
    return ScheduledCall(this, id);
}

void RealClock::arm(std::uint64_t id)
{
    const double remaining = entries_.at(id).due - now();
    // Rounds up so that the timer is not set short: 10.1 ms becomes 11. A call already due gets 0.
    const int ms = std::max(0, int(std::ceil(remaining * 1000.0)));
    const int timer = startTimer(ms, Qt::PreciseTimer);
    timerToEntry_[timer] = id;
    entryToTimer_[id] = timer;
}

void RealClock::timerEvent(QTimerEvent *event)
{
    const auto found = timerToEntry_.find(event->timerId());
    if (found == timerToEntry_.end())
        return;
    const std::uint64_t id = found->second;
    // Qt timers repeat until killed, and each call here runs once.
    killTimer(event->timerId());
    timerToEntry_.erase(found);
    entryToTimer_.erase(id);

    auto entry = entries_.find(id);
    // A timer may fire a little early; the pause is measured on the clock, not by the timer.
    if (entry->second.due - now() > 0.0005) {
        // The entry stays in place, so the call still counts as pending while a new timer covers
        // the rest.
        arm(id);
        return;
    }
    // The call is taken out and its entry erased before it runs, so it may cancel its own handle
    // or schedule again without disturbing this one.
    auto call = std::move(entry->second.call);
    entries_.erase(entry);
    call();
}

void RealClock::cancel(std::uint64_t id)
{
    if (const auto timer = entryToTimer_.find(id); timer != entryToTimer_.end()) {
        killTimer(timer->second);
        timerToEntry_.erase(timer->second);
        entryToTimer_.erase(timer);
    }
    entries_.erase(id);
}

bool RealClock::pending(std::uint64_t id) const
{
    return entries_.contains(id);
}

// ---------------------------------------------------------------------------------------------

namespace {
std::int64_t toMicros(double seconds)
{
    return std::llround(std::max(0.0, seconds) * 1e6);
}
} // namespace

ScheduledCall VirtualClock::callAfter(double seconds, std::function<void()> call)
{
    const std::uint64_t id = nextId_++;
    entries_.emplace(Key{nowMicros_ + toMicros(seconds), id}, std::move(call));
    return ScheduledCall(this, id);
}

// The map is ordered by due time first, so finding an id alone takes a search through the entries.
std::map<VirtualClock::Key, std::function<void()>>::iterator
VirtualClock::findById(std::uint64_t id)
{
    return std::find_if(entries_.begin(), entries_.end(),
                        [id](const auto &entry) { return entry.first.second == id; });
}

void VirtualClock::cancel(std::uint64_t id)
{
    if (const auto entry = findById(id); entry != entries_.end())
        entries_.erase(entry);
}

bool VirtualClock::pending(std::uint64_t id) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto &entry) { return entry.first.second == id; });
}

bool VirtualClock::runNextUntil(std::int64_t limitMicros)
{
    if (entries_.empty() || entries_.begin()->first.first > limitMicros)
        return false;
    auto first = entries_.begin();
    // After spend() a call can be overdue; it then runs at the present time, and the clock does
    // not go back.
    nowMicros_ = std::max(nowMicros_, first->first.first);
    auto call = std::move(first->second);
    entries_.erase(first);
    call();
    return true;
}

void VirtualClock::advance(double seconds)
{
    const std::int64_t end = nowMicros_ + toMicros(seconds);
    // The end is fixed beforehand, and calls scheduled by other calls run too if due by then. A
    // call that renews itself every 0.1 s, first due at 0.1, runs ten times in advance(1).
    while (runNextUntil(end)) {
    }
    // A call may have spent time past the end.
    nowMicros_ = std::max(nowMicros_, end);
}

void VirtualClock::spend(double seconds)
{
    nowMicros_ += toMicros(seconds);
}

// Unlike advance(), this leaves the time where the last call left it. The limit stops calls that
// keep renewing themselves.
void VirtualClock::runUntilIdle(double limitSeconds)
{
    const std::int64_t end = nowMicros_ + toMicros(limitSeconds);
    while (runNextUntil(end)) {
    }
}

} // namespace quorvane

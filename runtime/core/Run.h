#pragma once

#include "runtime/core/Clock.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace quorvane {

// A sequence of steps paced by pauses: a lazily started C++20 coroutine. A Task can be awaited
// from another Task (one animation shared by a lesson and its self test), and the outermost one
// is owned by a RunSlot. Destroying a Task destroys its suspended frame, and with it the pending
// clock call of the pause it waits in, so a cancelled run is never resumed.
class [[nodiscard]] Task
{
public:
    struct promise_type
    {
        std::coroutine_handle<> continuation;

        Task get_return_object()
        {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct ResumeContinuation
            {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<>
                await_suspend(std::coroutine_handle<promise_type> self) noexcept
                {
                    if (auto next = self.promise().continuation)
                        return next;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeContinuation{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Task() = default;
    Task(Task &&other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task &operator=(Task &&other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task &) = delete;
    Task &operator=(const Task &) = delete;
    ~Task() { reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void start() { handle_.resume(); }

    // Awaiting a Task runs it to its end, then resumes the awaiting one.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void reset()
    {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    std::coroutine_handle<promise_type> handle_;
};

// The deadlines of one run's pauses. Each pause ends at the previous pause's deadline plus its
// own length, not at "now" plus its length, so the time the steps between pauses take does not
// add up over a slide of many frames. A step that overran the previous deadline by more than the
// new pause's length starts the chain afresh from now: that pause lasts its full length, and no
// burst of short pauses follows to catch up.
class Pacing
{
public:
    explicit Pacing(Clock &clock) : clock_(clock) {}

    Clock &clock() const { return clock_; }
    // When a pause of `seconds` that begins now ends; it becomes the chain's last deadline.
    double nextDeadline(double seconds);
    // The next pause begins a new chain (a new run).
    void restart() { last_.reset(); }

private:
    Clock &clock_;
    std::optional<double> last_;
};

inline double Pacing::nextDeadline(double seconds)
{
    const double now = clock_.now();
    const bool onTime = last_.has_value() && now - *last_ <= seconds;
    last_ = (onTime ? *last_ : now) + seconds;
    return *last_;
}

// `co_await Pause(clock, seconds)`: resumes after `seconds` on `clock`; 0 or less does not
// suspend at all. The processor is idle meanwhile: the pause is a single clock call. Paced, it
// ends on its run's chain of deadlines instead.
class Pause
{
public:
    Pause(Clock &clock, double seconds) : clock_(clock), seconds_(seconds) {}
    Pause(Pacing &pacing, double seconds)
        : clock_(pacing.clock()), pacing_(&pacing), seconds_(seconds)
    {}

    bool await_ready() const noexcept { return seconds_ <= 0; }
    void await_suspend(std::coroutine_handle<> paused)
    {
        const double length =
            pacing_ != nullptr ? pacing_->nextDeadline(seconds_) - clock_.now() : seconds_;
        call_ = clock_.callAfter(length, [paused] { paused.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Clock &clock_;
    Pacing *pacing_ = nullptr;
    double seconds_;
    ScheduledCall call_;
};

// The one run a window may have at a time. Starting a run cancels the current one first;
// destroying the slot cancels its run.
class RunSlot
{
public:
    enum class Kind
    {
        None,
        Lesson,
        Problem,
        Check
    };

    void start(Kind kind, Task run)
    {
        cancel();
        kind_ = kind;
        run_ = std::move(run);
        run_.start();
    }
    void cancel()
    {
        run_ = Task();
        kind_ = Kind::None;
    }
    bool running() const { return run_.valid() && !run_.done(); }
    bool running(Kind kind) const { return running() && kind_ == kind; }

private:
    Task run_;
    Kind kind_ = Kind::None;
};

} // namespace quorvane

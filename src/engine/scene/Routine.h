#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Tarnwick::Engine {

/// A flow that runs across frames, written as a coroutine. It does nothing until it is given to
/// `Component::StartRoutine` or awaited by another routine, and then runs at once up to its first wait.
/// Dropping it runs the destructors of its locals. An exception travels to whoever awaits or resumes it.
///
/// Take parameters by value unless they outlive the routine, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    enum class Wait : std::uint8_t { NextFrame, EndOfFrame };
    struct Promise;
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    struct Promise {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().Caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Error = std::current_exception(); }

        /// The outermost of a chain of nested routines. It records where the chain stopped, and for what.
        Promise* Outermost = this;
        std::coroutine_handle<> Innermost = Frame::from_promise(*this);
        Wait Awaited = Wait::NextFrame;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool IsDone() const { return !_frame || _frame.done(); }
    Wait Awaited() const { return _frame.promise().Awaited; }
    /// Runs to the next wait. The routine may be moved meanwhile, but not dropped.
    void Resume();

    bool await_ready() const noexcept { return IsDone(); }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

template <Routine::Wait Awaited>
struct FrameWait : std::suspend_always {
    void await_suspend(Routine::Frame waiter) const noexcept {
        Routine::Promise& outermost = *waiter.promise().Outermost;
        outermost.Innermost = waiter;
        outermost.Awaited = Awaited;
    }
};

/// `co_await NextFrame()` resumes in the next frame, after its `Update` steps, at any time scale.
using NextFrame = FrameWait<Routine::Wait::NextFrame>;
/// `co_await EndOfFrame()` resumes when this frame has been drawn; if it already has, when the next one has.
using EndOfFrame = FrameWait<Routine::Wait::EndOfFrame>;

Routine WaitFrames(int count);

} // namespace Tarnwick::Engine

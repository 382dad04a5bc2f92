/*
 * Links nested coroutines into a chain, so that resuming the outermost routine continues at its
 * innermost wait.
 */
#include "engine/scene/Routine.h"

namespace Tarnwick::Engine {

void Routine::Resume() {
    const Promise& promise = _frame.promise();
    promise.Innermost.resume();
    // An inner routine's error reaches this promise only if its awaiter lets it through when
    // `await_resume` rethrows it.
    if (promise.Error) {
        std::rethrow_exception(promise.Error);
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    _frame.promise().Caller = caller;
    _frame.promise().Outermost = caller.promise().Outermost;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().Error) {
        std::rethrow_exception(_frame.promise().Error);
    }
}

Routine WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
    }
}

} // namespace Tarnwick::Engine

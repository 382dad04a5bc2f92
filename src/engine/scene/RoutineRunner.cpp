/*
 * Runs each started routine to its next wait, then again whenever the frame loop announces that
 * wait. Finished or stopped entries stay in place, and only the end of `ResumeWaiting` erases
 * them, so an entry held across a run stays valid.
 */
#include "engine/scene/RoutineRunner.h"

#include "base/ScopeGuard.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Tarnwick::Engine {

void RoutineRunner::Start(const Component& owner, Routine routine) {
    if (!routine.IsDone()) {
        _entries.push_back({.Owner = &owner, .Body = std::move(routine)});
        Run(_entries.back());
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    // Walk by index: the destructors of a dropped routine's locals may start another.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (_entries[index].Owner == &owner) {
            Stop(_entries[index]);
        }
    }
}

void RoutineRunner::ResumeWaiting(Routine::Wait wait) {
    // Routines started during this pass have had their first step already.
    const std::size_t count = _entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        Entry& entry = _entries[index];
        if (entry.Body.IsDone() || entry.Body.Awaited() != wait) {
            continue;
        }
        // A routine that ran in frame 7 and awaits the next frame is passed over until the count
        // is 8. An end-of-frame wait has no such test and can resume in the frame it began.
        if (wait == Routine::Wait::EndOfFrame || entry.LastRunFrame < _time.FrameCount()) {
            Run(entry);
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.Body.IsDone(); });
}

void RoutineRunner::Run(Entry& entry) {
    entry.LastRunFrame = _time.FrameCount();
    {
        const ScopedValue executing(entry.Executing, true);
        entry.Body.Resume();
    }
    // A coroutine cannot be destroyed while it executes, so `Stop` only marked it.
    if (entry.Stopped) {
        entry.Body = {};
    }
}

void RoutineRunner::Stop(Entry& entry) {
    entry.Stopped = true;
    if (!entry.Executing) {
        entry.Body = {};
    }
}

} // namespace Tarnwick::Engine

#pragma once

#include "engine/scene/Routine.h"

#include <deque>

namespace Tarnwick::Engine {

class Component;
class Time;

/// Keeps a scene's started routines and resumes them in the order they were started.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : _time(time) {}

    void Start(const Component& owner, Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void StopAll(const Component& owner);

    void ResumeWaiting(Routine::Wait wait);

private:
    struct Entry {
        const Component* Owner;
        Routine Body;
        std::int64_t LastRunFrame = 0;
        bool Executing = false;
        bool Stopped = false;
    };

    void Run(Entry& entry);
    static void Stop(Entry& entry);

    const Time& _time;
    /// A deque, because a routine may start others while we hold its entry.
    std::deque<Entry> _entries;
};

} // namespace Tarnwick::Engine

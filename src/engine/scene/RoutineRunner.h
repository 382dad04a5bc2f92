#pragma once

#include "engine/scene/Routine.h"

#include <deque>

namespace Tarnwick::Engine {

class Component;

/// Keeps a scene's started routines and resumes them in the order they were started.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : _time(time) {}

    RoutineId Start(const Component& owner, Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void ResumeWaiting(Routine::Wait wait);

private:
    struct Entry {
        RoutineId Id;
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
    std::uint64_t _lastId = 0;
};

} // namespace Tarnwick::Engine

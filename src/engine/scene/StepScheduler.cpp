/*
 * Takes components from a waiting queue into one sorted list per step, and walks those lists.
 * Update, Animate and LateUpdate all go through Run, which empties the queue before it walks. The
 * lists hold plain pointers, so RemoveRetired has to run before retired components are freed.
 */
#include "engine/scene/StepScheduler.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace Tarnwick::Engine {

void StepScheduler::QueueStart(Component& component) {
    _waitingToStart.emplace_back(component);
}

void StepScheduler::RemoveRetired() {
    for (List* list : {&_update, &_animate, &_lateUpdate}) {
        std::erase_if(*list, [](const Component* component) { return component->_retired; });
    }
}

void StepScheduler::StartNew() {
    // Walk by index: starting a component may add more.
    for (std::size_t index = 0; index < _waitingToStart.size(); ++index) {
        Component* component = _waitingToStart[index].Get();
        // A component queued twice starts once, as the first pass sets its flag. One that is not
        // running leaves the queue unstarted and has to be queued again.
        if (component != nullptr && component->_running && !component->_started) {
            Start(*component);
        }
    }
    _waitingToStart.clear();
}

void StepScheduler::Update() {
    Run(_update, &Component::Update);
}

void StepScheduler::Animate() {
    Run(_animate, &Component::Animate);
}

void StepScheduler::LateUpdate() {
    Run(_lateUpdate, &Component::LateUpdate);
}

void StepScheduler::Start(Component& component) {
    const auto join = [&component](List& list) {
        // Equal orders keep the sequence in which they started: a new 5 joining 0, 5, 9 goes in
        // after the old 5.
        list.insert(std::ranges::upper_bound(list, component._stepOrder, {}, &Component::_stepOrder), &component);
    };
    if (component._steps.Update) {
        join(_update);
    }
    if (component._steps.Animate) {
        join(_animate);
    }
    if (component._steps.LateUpdate) {
        join(_lateUpdate);
    }
    component._started = true;
    component.Start();
}

void StepScheduler::Run(const List& list, void (Component::*step)()) {
    StartNew();
    for (Component* component : list) {
        // Checked at each call, because an earlier component's step may have stopped this one.
        if (component->_running) {
            (component->*step)();
        }
    }
}

} // namespace Tarnwick::Engine

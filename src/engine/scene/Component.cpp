/*
 * Works out whether a component runs from its flags and its object's activity, and calls the hooks
 * when the answer changes. Destruction, routines and starts go to queues that the scene keeps.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace Tarnwick::Engine {

Component::Component(SceneObject& object, int stepOrder)
    : _object(object), _context(object.GetScene().GetContext()), _stepOrder(stepOrder) {}

Component::~Component() {
    // Only a constructor that threw can have left routines behind.
    StopAllRoutines();
}

Transform& Component::GetTransform() const {
    return _object.GetTransform();
}

Scene& Component::GetScene() const {
    return _object.GetScene();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    GetScene()._doomedComponents.emplace_back(*this);
}

void Component::StartRoutine(Routine routine) {
    if (!_retired) {
        GetScene()._routines.Start(*this, std::move(routine));
    }
}

void Component::StopAllRoutines() {
    GetScene()._routines.StopAll(*this);
}

void Component::RefreshRunning() {
    // The serial is 0 during construction, so `SetEnabled` in a constructor stores the flag
    // without calling a hook.
    const bool running = _serial != 0 && !_retired && _enabled && _object.IsActiveInHierarchy();
    if (running == _running) {
        return;
    }
    // Stored before the hooks, so a hook that calls `SetEnabled` is compared with the new state.
    _running = running;
    if (!running) {
        OnDisable();
        return;
    }
    if (!_started) {
        GetScene()._steps.QueueStart(*this);
    }
    OnEnable();
}

} // namespace Tarnwick::Engine

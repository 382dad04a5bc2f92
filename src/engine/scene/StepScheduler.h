#pragma once

#include "engine/scene/Handle.h"

#include <vector>

namespace Tarnwick::Engine {

class Component;

/// Starts components and calls their steps in order. Each step first starts whatever is new, so an object made in
/// `Update` is posed and placed before it is first drawn.
class StepScheduler {
public:
    void QueueStart(Component& component);
    /// Drops the components that are about to be destroyed.
    void RemoveRetired();

    void StartNew();
    void Update();
    void Animate();
    void LateUpdate();

private:
    using List = std::vector<Component*>;

    void Start(Component& component);
    void Run(const List& list, void (Component::*step)());

    std::vector<Handle<Component>> _waitingToStart;
    // These change only between steps, never while one is being walked.
    List _update;
    List _animate;
    List _lateUpdate;
};

} // namespace Tarnwick::Engine
